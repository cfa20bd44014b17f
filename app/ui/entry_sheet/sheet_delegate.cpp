/*
 * Paints and edits the rows of a SheetModel shown in an item view. Every cell gets a bottom
 * divider and a row background: red for a refused row, highlighted for the focused current row.
 * The value column is drawn as a rounded field, the status column as an optional tick, an icon and
 * up to two wrapped lines, and other columns as elided text. The editor is a right-aligned line
 * edit that commits on every keystroke. The event filter turns Enter, the arrow keys, Tab, Esc and
 * multi-line pastes into commits and into the moveRequested, leaveRequested, pasteRequested and
 * closeEditor signals for the view to act on.
 */
#include "ui/entry_sheet/sheet_delegate.h"

#include "ui/entry_sheet/sheet_model.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace rolvane {

namespace {

// The vertical inset of the drawn field, and of the editor placed over it, from the cell's top and
// bottom.
constexpr int kFieldMargin = 8;
// The horizontal gap between the field's outline and its text.
constexpr int kFieldPadding = 11;
constexpr int kFieldRadius = 8;
constexpr int kCheckSize = 18;
constexpr int kGap = 8;
// A status text is cut after two lines, the last one elided.
constexpr int kStatusLines = 2;

// The value the row had when its editor opened, for Esc.
const char* const kOriginalText = "originalText";

// Unchecked cast: each index handled here must come from a SheetModel.
const SheetModel* sheetOf(const QModelIndex& index) {
    return static_cast<const SheetModel*>(index.model());
}

bool isRefused(const QModelIndex& index) {
    // A row counts as refused when its tone role holds the error tone; this drives the red
    // background and the red field outline.
    return index.data(SheetModel::toneRole).toInt() == int(RowTone::error);
}

bool isMultiLine(const QString& text) {
    // Either line break counts, so CR-only, LF-only and CRLF clipboard text all go to
    // pasteRequested.
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// The text broken into at most `maxLines` lines of `width`, the last one elided.
QString wrappedText(const QString& text, const QFont& font, int width, int maxLines) {
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks at word boundaries, or anywhere when a word, such as an unspaced Japanese run, is
    // wider than a line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Example with maxLines 2: the first line is kept as laid out; the second takes all the
        // text left from its start, elided to one width, and the loop stops, so nothing beyond two
        // lines appears.
        if (lines.size() == maxLines - 1) {
            lines << QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

void toggleCheck(QAbstractItemModel* model, const QModelIndex& index) {
    // Anything other than Checked, including partially checked or no value, becomes Checked.
    const bool checked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

} // namespace

QRect SheetDelegate::fieldRect(const QRect& cell) {
    // Painting and editor placement share this rectangle, so the open editor covers exactly the
    // field that was drawn.
    return cell.adjusted(padding, kFieldMargin, -padding, -kFieldMargin);
}

void SheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    // The paint helpers change the pen, font and antialiasing; restore keeps those changes from
    // leaking into the next cell.
    painter->save();
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Only the current row is highlighted, and only while the view or one of its descendants, such
    // as the open editor, has focus.
    const bool current = view && view->currentIndex().row() == index.row() &&
                         (view->hasFocus() || view->isAncestorOf(QApplication::focusWidget()));
    // The refused colour wins over the current-row highlight.
    if (isRefused(index)) {
        painter->fillRect(option.rect, theme::refusedRow);
    } else if (current) {
        painter->fillRect(option.rect, theme::tableCurrentRow);
    }
    painter->setPen(theme::tableDivider);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    // The model names its value and status columns; every other column is painted as plain text.
    if (index.column() == sheetOf(index)->valueColumn()) {
        paintField(painter, option, index);
    } else if (index.column() == sheetOf(index)->statusColumn()) {
        paintStatus(painter, option, index);
    } else {
        paintText(painter, option, index);
    }
    painter->restore();
}

void SheetDelegate::paintText(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QRect area = option.rect.adjusted(padding, 0, -padding, 0);
    QString text = index.data().toString();
    // A narrow column takes its two-line text.
    const QVariant twoLines = index.data(SheetModel::twoLineRole);
    // The two-line form is used only when the model provides one and the one-line text is wider
    // than the cell.
    if (twoLines.isValid() && option.fontMetrics.horizontalAdvance(text) > area.width()) {
        text = twoLines.toString();
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    // Each line is elided on its own, so a two-line text keeps both lines inside the cell width.
    for (QString& line : lines) {
        line = option.fontMetrics.elidedText(line, Qt::ElideRight, area.width());
    }
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    // Alignment comes from the model; an absent role reads as 0.
    painter->drawText(area, index.data(Qt::TextAlignmentRole).toInt(), lines.join(QLatin1Char('\n')));
}

void SheetDelegate::paintField(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The half-pixel inset puts the 1 px antialiased outline on pixel centres, inside the field
    // rectangle.
    const QRectF box = QRectF(fieldRect(option.rect)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(box, kFieldRadius, kFieldRadius);
    painter->fillPath(path, theme::surface);
    painter->setPen(QPen(isRefused(index) ? theme::error : theme::fieldOutline, 1));
    painter->drawPath(path);
    const QRect text = fieldRect(option.rect).adjusted(kFieldPadding, 0, -kFieldPadding, 0);
    painter->setFont(option.font);
    painter->setPen(theme::onSurface);
    painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideLeft, text.width()));
}

void SheetDelegate::paintStatus(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QRect area = option.rect.adjusted(padding, 0, -padding, 0);
    const QVariant check = index.data(Qt::CheckStateRole);
    // The tick is drawn only when the model supplies a check state for the cell.
    if (check.isValid()) {
        QStyleOptionViewItem box(option);
        box.rect = QRect(area.left(), area.center().y() - kCheckSize / 2, kCheckSize, kCheckSize);
        // A fresh state of just enabled plus on or off; the view's selection and hover states are
        // not passed to the indicator.
        box.state = QStyle::State_Enabled |
                    (check.value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        const QWidget* widget = option.widget;
        // Uses the view's style when there is a view, so the tick matches its other controls.
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
        // The icon or text starts a gap to the right of the tick.
        area.setLeft(box.rect.right() + 1 + kGap);
    }
    const QPixmap icon = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!icon.isNull()) {
        // Measured in device-independent pixels, so a high-DPI pixmap takes its logical size.
        const QSize size = icon.deviceIndependentSize().toSize();
        painter->drawPixmap(area.left(), area.center().y() - size.height() / 2, icon);
        area.setLeft(area.left() + size.width() + kGap - 2);
    }
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                      wrappedText(index.data().toString(), option.font, area.width(), kStatusLines));
}

QWidget* SheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("sheetValueEdit"));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The edit value at the moment the editor opens, restored by Esc.
    edit->setProperty(kOriginalText, index.data(Qt::EditRole));
    // Checks run while typing: every keystroke goes to the sheet.
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit] { emit const_cast<SheetDelegate*>(this)->commitData(edit); });
    return edit;
}

void SheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // The sheet echoes what was typed; setting it again would move the cursor.
    if (edit->text() != text) {
        edit->setText(text);
    }
    // Refreshed on every echo, so the accessible description and tooltip follow the model's
    // current check of the value.
    edit->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
    edit->setAccessibleDescription(index.data(Qt::AccessibleDescriptionRole).toString());
    edit->setToolTip(edit->accessibleDescription());
}

void SheetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // The raw text is written; the model does its own interpretation and checks.
    model->setData(index, static_cast<QLineEdit*>(editor)->text());
}

void SheetDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex&) const {
    editor->setGeometry(fieldRect(option.rect));
}

bool SheetDelegate::eventFilter(QObject* watched, QEvent* event) {
    // Only line-edit editors are handled here; other watched objects go to the base filter.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) {
        return QStyledItemDelegate::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ContextMenu) {
        // The menu's paste takes a copied column like Ctrl+V does.
        QMenu* menu = edit->createStandardContextMenu();
        if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            // The edit's own paste connection is removed first, so a single click does not paste
            // twice.
            disconnect(paste, &QAction::triggered, edit, nullptr);
            connect(paste, &QAction::triggered, this, [this, edit] {
                const QString clipboard = QApplication::clipboard()->text();
                // A multi-line clipboard goes to the sheet as a column paste; a single line pastes
                // into the field as usual.
                if (isMultiLine(clipboard)) {
                    emit pasteRequested(clipboard);
                } else {
                    edit->paste();
                }
            });
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        delete menu;
        // Consumed, so the base filter and the line edit do not also open a menu.
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return QStyledItemDelegate::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Only a multi-line clipboard is diverted; a single-line paste falls through to the default
    // branch and reaches the line edit.
    if (key == QKeySequence::Paste && isMultiLine(QApplication::clipboard()->text())) {
        emit pasteRequested(QApplication::clipboard()->text());
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // Every navigation key commits first, so the model holds the typed text before the view
        // moves; Down behaves like Enter.
        emit commitData(edit);
        emit moveRequested(1);
        return true;
    case Qt::Key_Up:
        emit commitData(edit);
        emit moveRequested(-1);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        emit commitData(edit);
        // Tab asks to leave forward, Backtab backward.
        emit leaveRequested(key->key() == Qt::Key_Tab);
        return true;
    case Qt::Key_Escape:
        // Back to the value the row had when the field opened.
        edit->setText(edit->property(kOriginalText).toString());
        emit commitData(edit);
        emit closeEditor(edit, QAbstractItemDelegate::NoHint);
        return true;
    default:
        return QStyledItemDelegate::eventFilter(watched, event);
    }
}

bool SheetDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
    // Cells outside the status column, and status cells that are not checkable, keep the default
    // behaviour.
    if (index.column() != sheetOf(index)->statusColumn() || !(index.flags() & Qt::ItemIsUserCheckable)) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    // The whole cell is the tick's label.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        toggleCheck(model, index);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Space or Select toggles the tick of the current status cell from the keyboard.
        if (key == Qt::Key_Space || key == Qt::Key_Select) {
            toggleCheck(model, index);
            return true;
        }
    }
    // Presses and double-clicks are consumed, so the base handler does not act on them; any other
    // event is reported as unhandled.
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

} // namespace rolvane
