#pragma once

// One page of the import wizard. A page shows and changes a part of the shared ImportDraft and says
// itself whether the wizard may go on from it; the wizard only moves between pages.
//
//   class ImportColumnsPage : public ImportPage { ... bool isComplete() const override; };
//   connect(page, &ImportPage::completeChanged, wizard, &ImportWizard::updateButtons);

#include <QWidget>

namespace rolvane {

class ImportPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The step's title above the page: "手順 1 / 3：ファイルと見出しの行".
    virtual QString title() const = 0;
    // Whether the wizard may go on from this page.
    virtual bool isComplete() const = 0;
    // Whether the page waits for work on a worker thread (the wizard does not move meanwhile).
    virtual bool isBusy() const { return false; }
    // Shown again: the page takes in what the pages before it changed.
    virtual void enter() {}
    // The control the focus starts on.
    virtual QWidget* firstControl() const = 0;
    // The forward button's text on this page.
    virtual QString forwardText() const { return QStringLiteral("次へ"); }

signals:
    // isComplete() or isBusy() may have changed.
    void completeChanged();
};

} // namespace rolvane
