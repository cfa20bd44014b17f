#pragma once

// What a list shows when it has nothing: a large icon and a centred message, centred in the space.
//
//   layout->addWidget(new EmptyState("inbox", "最初に車両を登録してください。"));

#include <QString>
#include <QWidget>

class QLabel;

namespace rolvane {

class EmptyState : public QWidget {
    Q_OBJECT
public:
    EmptyState(const QString& iconName, const QString& message, QWidget* parent = nullptr);
    QString message() const;

private:
    QLabel* m_message;
};

} // namespace rolvane
