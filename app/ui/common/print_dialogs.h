#pragma once

// Qt's print dialog and print preview around a painting function that draws every page on the printer
// it is given.
//
//   if (askPrinter(this, printer)) paint(&printer);
//   showPrintPreview(this, printer, [&](QPrinter* target) { paint(target); });
//
// Tests queue the answer with PrintDialogs::setNextAnswer: a PDF path takes the place of the chosen
// printer (the preview then paints its pages into that file without a window), an empty path is a
// cancel. PrintDialogs::lastAsked() tells which of the two was asked for.

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace rolvane {

// False when the user cancels.
bool askPrinter(QWidget* parent, QPrinter& printer);
void showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& paint);

class PrintDialogs {
public:
    enum class Kind { none, printer, preview };
    static void setNextAnswer(const QString& pdfPath);
    static Kind lastAsked();
    static void reset();
};

} // namespace rolvane
