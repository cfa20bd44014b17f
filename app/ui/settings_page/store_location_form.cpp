/*
 * Lets the user choose between a file store and a server store, type the server's address, test a
 * connection, switch stores, or move this computer's data to the server. refresh() loads the
 * controller's StoreConfig into the radio buttons and fields; a successful switch or move calls it
 * again so the form matches the store now in use. Every server action first goes through
 * typedAddress(), which reads and checks the fields, shows any problem and stops the action. The
 * password is read from its field for each action and never filled in by refresh. Controller calls
 * run under a wait cursor, with exceptions shown as errors.
 */
#include "ui/settings_page/store_location_form.h"

#include "app_controller.h"
#include "presentation/store_location_texts.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/buttons.h"
#include "ui/common/column_grid_layout.h"
#include "ui/common/confirmation.h"
#include "ui/common/fields.h"
#include "ui/common/flow_layout.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// The object name goes on the inner line edit, so a lookup finds the widget that is typed into.
TextField* addressField(const QString& label, const QString& hint, const char* objectName, QWidget* parent) {
    auto* field = new TextField(label, hint, parent);
    field->edit()->setObjectName(QString::fromLatin1(objectName));
    return field;
}

// Runs the action with a waiting cursor; a failure is shown in the window and false returned.
bool runShowingFailure(QWidget* context, const std::function<void()>& action) {
    // The BusyCursor is inside the try block, so the normal cursor is back before any error is
    // shown.
    try {
        BusyCursor busy;
        action();
        return true;
    } catch (...) {
        showError(context, std::current_exception());
        return false;
    }
}

} // namespace

StoreLocationForm::StoreLocationForm(AppController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller) {
    setObjectName(QStringLiteral("storeLocationForm"));
    setAccessibleName(QStringLiteral("データの保存先"));
    m_file = new QRadioButton(QString::fromUtf8(kFileStoreChoice), this);
    m_file->setObjectName(QStringLiteral("fileStoreChoice"));
    m_server = new QRadioButton(QString::fromUtf8(kServerStoreChoice), this);
    m_server->setObjectName(QStringLiteral("serverStoreChoice"));
    // The group makes the two radio buttons exclusive. m_server's toggled signal fires both when
    // it gains the check and when it loses it, so one connection covers both directions.
    auto* choices = new QButtonGroup(this);
    choices->addButton(m_file);
    choices->addButton(m_server);
    connect(m_server, &QRadioButton::toggled, this, &StoreLocationForm::showServerFields);

    m_serverFields = new QWidget(this);
    m_host = addressField(QStringLiteral("ホスト"), QStringLiteral("例：db.example.jp"), "serverHostField",
                          m_serverFields);
    m_port =
        addressField(QStringLiteral("ポート"), QStringLiteral("5432"), "serverPortField", m_serverFields);
    // The validator limits typing to 1 to 65535. An empty field is still possible and reads as 0
    // in typedAddress.
    m_port->edit()->setValidator(new QIntValidator(1, 65535, m_port));
    m_database = addressField(QStringLiteral("データベース"), QStringLiteral("例：rolvane"),
                              "serverDatabaseField", m_serverFields);
    m_user = addressField(QStringLiteral("ユーザー"), QStringLiteral("例：rolvane"), "serverUserField",
                          m_serverFields);
    m_password =
        addressField(QStringLiteral("パスワード（保存しません）"), QStringLiteral("~/.pgpass にあれば空欄"),
                     "serverPasswordField", m_serverFields);
    // refresh() never writes this field, so a typed password stays until the user changes it.
    m_password->edit()->setEchoMode(QLineEdit::Password);
    auto* tls = new ComboField(QStringLiteral("TLS"), {}, m_serverFields);
    m_tlsMode = tls->combo();
    m_tlsMode->setObjectName(QStringLiteral("serverTlsModeBox"));
    // The TLS choices follow kTlsModes in order. refresh() selects the stored mode by its text,
    // and a text matching no item leaves the selection unchanged.
    for (const char* mode : kTlsModes) {
        m_tlsMode->addItem(QString::fromLatin1(mode));
    }
    auto* grid = ColumnGridLayout::balanced(m_serverFields, 16, 220);
    grid->setContentsMargins(0, 0, 0, 0);
    // The grid places the fields in this order, with the password after TLS.
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_host, m_port, m_database, m_user, tls, m_password}) {
        grid->addWidget(field);
    }

    m_test = createButton(QStringLiteral("接続テスト"), ButtonVariant::outlined, QStringLiteral("sync_alt"));
    m_test->setObjectName(QStringLiteral("testConnectionButton"));
    m_switch =
        createButton(QStringLiteral("切り替える"), ButtonVariant::filled, QStringLiteral("swap_horiz"));
    m_switch->setObjectName(QStringLiteral("switchStoreButton"));
    m_move = createButton(QStringLiteral("このパソコンのデータをサーバーへ移す"), ButtonVariant::outlined,
                          QStringLiteral("storage"));
    m_move->setObjectName(QStringLiteral("moveToServerButton"));
    connect(m_test, &QPushButton::clicked, this, &StoreLocationForm::testConnection);
    connect(m_switch, &QPushButton::clicked, this, &StoreLocationForm::switchStore);
    connect(m_move, &QPushButton::clicked, this, &StoreLocationForm::moveFileToServer);
    auto* buttons = new QWidget(this);
    auto* flow = new FlowLayout(buttons, 12);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {m_test, m_switch, m_move}) {
        flow->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->setSpacing(24);
    choiceRow->addWidget(m_file);
    choiceRow->addWidget(m_server);
    choiceRow->addStretch();
    layout->addLayout(choiceRow);
    layout->addWidget(m_serverFields);
    layout->addWidget(buttons);
    refresh();
}

QLineEdit* StoreLocationForm::hostField() const {
    return m_host->edit();
}
QLineEdit* StoreLocationForm::portField() const {
    return m_port->edit();
}
QLineEdit* StoreLocationForm::databaseField() const {
    return m_database->edit();
}
QLineEdit* StoreLocationForm::userField() const {
    return m_user->edit();
}
QLineEdit* StoreLocationForm::passwordField() const {
    return m_password->edit();
}

void StoreLocationForm::refresh() {
    const StoreConfig config = m_controller.storeConfig();
    (config.kind == StoreConfig::Kind::server ? m_server : m_file)->setChecked(true);
    m_host->setText(toQString(config.server.host));
    m_port->setText(QString::number(config.server.port));
    m_database->setText(toQString(config.server.database));
    m_user->setText(toQString(config.server.user));
    m_tlsMode->setCurrentText(toQString(config.server.tlsMode));
    showServerFields();
}

void StoreLocationForm::showServerFields() {
    // Only the server fields, the test and the move depend on the server choice; the switch button
    // stays enabled so the user can switch back to the file store.
    const bool server = m_server->isChecked();
    m_serverFields->setEnabled(server);
    m_test->setEnabled(server);
    m_move->setEnabled(server);
}

std::optional<ServerAddress> StoreLocationForm::typedAddress() {
    ServerAddress address;
    // Host, database and user are trimmed. The port comes from toInt, which gives 0 for empty
    // text.
    address.host = toStdString(m_host->text().trimmed());
    address.port = m_port->text().toInt();
    address.database = toStdString(m_database->text().trimmed());
    address.user = toStdString(m_user->text().trimmed());
    address.tlsMode = toStdString(m_tlsMode->currentText());
    // A problem text means the address is refused: the text is shown and no action runs.
    if (const auto problem = serverAddressProblem(address)) {
        showError(this, toQString(*problem));
        return std::nullopt;
    }
    return address;
}

std::optional<std::string> StoreLocationForm::typedPassword() const {
    const QString password = m_password->edit()->text();
    // An empty field gives no password, not an empty one, which leaves room for the ~/.pgpass the
    // field's hint names.
    return password.isEmpty() ? std::nullopt : std::optional(toStdString(password));
}

void StoreLocationForm::testConnection() {
    if (const auto address = typedAddress()) {
        if (runShowingFailure(this,
                              [&] { AppController::testServerConnection(*address, typedPassword()); })) {
            showMessage(this, QString::fromUtf8(kConnectionTestPassed));
        }
    }
}

void StoreLocationForm::switchStore() {
    // Switching to the file store ignores the server fields entirely.
    if (m_file->isChecked()) {
        if (runShowingFailure(this, [&] { m_controller.switchToFile(); })) {
            switched();
        }
        return;
    }
    // If the address is refused, typedAddress has already shown why, and the store stays as it is.
    if (const auto address = typedAddress()) {
        if (runShowingFailure(this, [&] { m_controller.switchToServer(*address, typedPassword()); })) {
            switched();
        }
    }
}

void StoreLocationForm::switched() {
    // refresh() runs first, so the form shows the configuration now in effect before the message
    // names the new location.
    refresh();
    showMessage(this, toQString(switchedText(m_controller.storeLocation())));
}

void StoreLocationForm::moveFileToServer() {
    // The address is checked before the confirmation, so the user is never asked to move data to
    // an address that will be refused.
    const auto address = typedAddress();
    if (!address) {
        return;
    }
    const Question question{QStringLiteral("データをサーバーへ移しますか？"),
                            QString::fromUtf8(kMoveToServerQuestion), QStringLiteral("移す")};
    if (!askConfirmation(this, question)) {
        return;
    }
    // A failed move leaves the fields as typed, since refresh() runs only on success.
    if (runShowingFailure(this, [&] { m_controller.moveFileToServer(*address, typedPassword()); })) {
        refresh();
        showMessage(this, QString::fromUtf8(kMovedToServer));
    }
}

} // namespace rolvane
