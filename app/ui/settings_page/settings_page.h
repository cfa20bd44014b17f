#pragma once

#include "domain/settings.h"
#include "presentation/import_mapping.h"
#include "ui/screen.h"

#include <functional>
#include <map>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace rolvane {

class AppController;
class BrandOptionsCard;
class StoreLocationForm;

// "設定・バックアップ": the prediction settings and the order lead time, the brand options, where the
// database lies, and the manual backup, the restore and the Excel export.
class SettingsPage : public Screen {
    Q_OBJECT
public:
    explicit SettingsPage(AppController& controller, QWidget* parent = nullptr);

    // Shows the controller's settings, brand options and the database's path.
    void refresh() override;

    QComboBox* settingBox(Setting setting) const { return m_settingBoxes.at(setting); }
    BrandOptionsCard* brandOptionsCard() const { return m_brandOptions; }
    QLabel* databasePathLabel() const { return m_databasePath; }
    // Null when the program offers no other store.
    StoreLocationForm* storeLocationForm() const { return m_storeLocation; }
    QPushButton* backupButton() const { return m_backup; }
    QPushButton* restoreButton() const { return m_restore; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* importTiresButton() const { return m_importTires; }
    QPushButton* importReadingsButton() const { return m_importReadings; }

private:
    QWidget* createPredictionCard();
    QWidget* createStorageCard();
    QWidget* createFileActionsCard();
    QWidget* createImportCard();

    void addBrandOption();
    void deleteBrandOption(const QString& name);
    // Stores the drop-down's choice at `index`.
    void saveSetting(Setting setting, int index);
    void backup();
    void restore();
    void exportExcel();
    void importFromSpreadsheet(ImportKind kind);
    // Asks for a folder, lets `write` put a file there while the cursor waits, and shows `saidWhere`
    // of the file's path.
    void writeIntoChosenFolder(const QString& title,
                               const std::function<std::string(const std::string&)>& write,
                               std::string (*saidWhere)(const std::string&));
    // Runs the action; a failure is shown and false returned.
    bool runShowingFailure(const std::function<void()>& action);

    std::map<Setting, QComboBox*> m_settingBoxes;
    BrandOptionsCard* m_brandOptions = nullptr;
    QLabel* m_databasePath = nullptr;
    StoreLocationForm* m_storeLocation = nullptr;
    QPushButton* m_backup = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_importTires = nullptr;
    QPushButton* m_importReadings = nullptr;
};

} // namespace rolvane
