#pragma once

// "点検表を印刷": the check sheet of the rows the inspection round shows, one page per vehicle or a
// compact list, printed through Qt's print dialog, looked at in its print preview, or saved as a
// PDF file. Printing and saving close the dialog; the preview leaves it open.
//
//   execOwned(new PrintCheckSheetDialog(sheet, model->shownRows(), today(), this));

#include "domain/date.h"
#include "presentation/check_sheet.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QRadioButton;

namespace rolvane {

class PrintCheckSheetDialog : public QDialog {
    Q_OBJECT
public:
    PrintCheckSheetDialog(const InspectionSheet& sheet, std::vector<std::size_t> rows, const Date& today,
                          QWidget* parent);

    QRadioButton* perVehicleButton() const { return m_perVehicle; }
    QRadioButton* fleetListButton() const { return m_fleetList; }
    QPushButton* pdfButton() const { return m_pdf; }
    QPushButton* previewButton() const { return m_preview; }
    QPushButton* printButton() const { return m_print; }

    // The pages as the chosen layout lays them out.
    CheckSheet checkSheet() const;
    void saveAsPdf();
    void preview();
    void print();

private:
    const InspectionSheet& m_sheet;
    std::vector<std::size_t> m_rows;
    Date m_today;
    QRadioButton* m_perVehicle;
    QRadioButton* m_fleetList;
    QPushButton* m_pdf;
    QPushButton* m_preview;
    QPushButton* m_print;
};

} // namespace rolvane
