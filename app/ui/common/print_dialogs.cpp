/*
 * Routes printing either through Qt's print dialog and print preview or through a queue of PDF
 * paths that answers a request without opening a window. Each entry point first records which kind
 * of request it was, then takes the next queued answer if there is one. A queued non-empty path
 * turns the printer into a PDF writer for that file, and a queued empty path acts as a cancel.
 * With nothing queued, the real Qt dialog runs modally.
 */
#include "ui/common/print_dialogs.h"

#include "ui/common/answer_queue.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace rolvane {

namespace {

// Function-local static, created on first use and shared by both entry points and PrintDialogs.
AnswerQueue<QString>& pdfPaths() {
    static AnswerQueue<QString> queue;
    return queue;
}

// Stays none until the first request; each request overwrites it, so a second request replaces the
// first.
PrintDialogs::Kind& lastKind() {
    static PrintDialogs::Kind kind = PrintDialogs::Kind::none;
    return kind;
}

// A queued answer: the printer writes to the PDF file instead; an empty path is a cancel.
bool printToQueuedFile(QPrinter& printer, const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
}

} // namespace

bool askPrinter(QWidget* parent, QPrinter& printer) {
    // Recorded before the queue is read, so lastAsked() also reports requests answered from the
    // queue or cancelled by an empty path.
    lastKind() = PrintDialogs::Kind::printer;
    if (auto answer = pdfPaths().take()) {
        return printToQueuedFile(printer, *answer);
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    return dialog.exec() == QDialog::Accepted;
}

void showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    lastKind() = PrintDialogs::Kind::preview;
    if (auto answer = pdfPaths().take()) {
        if (printToQueuedFile(printer, *answer)) {
            // With no preview window, the pages are painted straight into the PDF, once; an empty
            // path skips painting.
            paint(&printer);
        }
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
    // The dialog may call paint several times, once for each time it needs the pages; the dialog
    // is also the context, so the connection ends with it.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

void PrintDialogs::setNextAnswer(const QString& pdfPath) {
    pdfPaths().push(pdfPath);
}

PrintDialogs::Kind PrintDialogs::lastAsked() {
    return lastKind();
}

// Drops unused answers as well as the last kind, so one test's queued paths cannot answer the next
// test's dialogs.
void PrintDialogs::reset() {
    pdfPaths().clear();
    lastKind() = Kind::none;
}

} // namespace rolvane
