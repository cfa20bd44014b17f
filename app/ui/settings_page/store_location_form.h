#pragma once

#include "domain/server_address.h"

#include <QWidget>

#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rolvane {

class AppController;
class TextField;

// "データの保存先": the program's own file or a shared register on a PostgreSQL server, with the
// server's address, "接続テスト", "切り替える" and "このパソコンのデータをサーバーへ移す". The address is
// kept in the user's config folder; the password only in memory (or in libpq's ~/.pgpass).
class StoreLocationForm : public QWidget {
    Q_OBJECT
public:
    explicit StoreLocationForm(AppController& controller, QWidget* parent = nullptr);

    // Shows the configured choice and address.
    void refresh();

    QRadioButton* fileChoice() const { return m_file; }
    QRadioButton* serverChoice() const { return m_server; }
    QLineEdit* hostField() const;
    QLineEdit* portField() const;
    QLineEdit* databaseField() const;
    QLineEdit* userField() const;
    QLineEdit* passwordField() const;
    QComboBox* tlsModeBox() const { return m_tlsMode; }
    QPushButton* testButton() const { return m_test; }
    QPushButton* switchButton() const { return m_switch; }
    QPushButton* moveButton() const { return m_move; }

private:
    void showServerFields();
    // The typed address; a problem is shown and nothing returned.
    std::optional<ServerAddress> typedAddress();
    std::optional<std::string> typedPassword() const;
    void testConnection();
    void switchStore();
    // After a switch: the form shows the new choice and says where the register now lies.
    void switched();
    void moveFileToServer();

    AppController& m_controller;
    QRadioButton* m_file;
    QRadioButton* m_server;
    QWidget* m_serverFields;
    TextField* m_host;
    TextField* m_port;
    TextField* m_database;
    TextField* m_user;
    TextField* m_password;
    QComboBox* m_tlsMode;
    QPushButton* m_test;
    QPushButton* m_switch;
    QPushButton* m_move;
};

} // namespace rolvane
