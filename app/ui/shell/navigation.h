#pragma once

// The navigation rail (wide windows) and the navigation drawer (narrow windows) of the shell. Both
// list destinations() and report the chosen index; the shell decides what happens.

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QVBoxLayout;

namespace rolvane {

// One destination: a pill-shaped indicator behind the icon (compact) or behind icon and label.
class NavigationEntry : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shape { compact, extended, drawer };
    NavigationEntry(int index, Shape shape, QWidget* parent = nullptr);
    void setShape(Shape shape);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_index;
    Shape m_shape;
    bool m_hovered = false;
};

// Entries with a shared selection; chosen(index) when the user picks one (also the selected one).
class NavigationList : public QWidget {
    Q_OBJECT
public:
    NavigationList(NavigationEntry::Shape shape, const QString& objectNamePrefix, QWidget* parent = nullptr);
    void setSelected(int index);
    void setShape(NavigationEntry::Shape shape);
    NavigationEntry* entry(int index) const { return m_entries.at(index); }
    NavigationEntry* selectedEntry() const;

signals:
    void chosen(int index);

private:
    QList<NavigationEntry*> m_entries;
    QButtonGroup* m_group;
};

class NavigationRail : public QWidget {
    Q_OBJECT
public:
    static constexpr int compactWidth = 88;
    static constexpr int extendedWidth = 216;

    explicit NavigationRail(QWidget* parent = nullptr);
    void setExtended(bool extended);
    bool isExtended() const { return m_extended; }
    NavigationList* list() const { return m_list; }

private:
    NavigationList* m_list;
    bool m_extended = false;
};

// Slides over the shell from the left with a scrim over the rest; a click on the scrim or Esc
// closes it. While open, it opens on the selected entry and Tab stays among its entries.
class NavigationDrawer : public QWidget {
    Q_OBJECT
public:
    explicit NavigationDrawer(QWidget* parent);
    NavigationList* list() const { return m_list; }
    void open();
    void close();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void place();

    QWidget* m_panel;
    NavigationList* m_list;
    // Where the focus goes back to when the drawer closes without a choice.
    QPointer<QWidget> m_returnFocus;
};

} // namespace rolvane
