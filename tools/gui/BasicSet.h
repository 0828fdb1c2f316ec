#pragma once
// The node settings window: identifier and description, firmware page and
// configuration file page, on the node chosen in the project window.

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "tools/FirmwareFile.h"
#include "tools/gui/ToolWindows.h"

namespace vaskor {


class TFormBasicSet : public SettingsWindow {
    Q_OBJECT
public:
    explicit TFormBasicSet(const WindowContext& context);

    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    // ID and Description
    QGroupBox* GroupBox1;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Edit11;
    QLineEdit* Edit12;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QGroupBox* GroupBox2;
    QLineEdit* Edit13;
    QPushButton* BitBtn4;
    // Firmware update
    QGroupBox* GroupBox5;
    QLabel* Label6;
    QLabel* Label7;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QPushButton* BitBtn9;
    QGroupBox* GroupBox4;
    QLabel* Label13;
    QLineEdit* Edit14;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    // Config file
    QGroupBox* GroupBox3;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
    QPushButton* BitBtn10;
    QPlainTextEdit* Memo1;

    bool NodeFirmwareFileValid = false;

public slots:
    void FormShow() override;
    void BitBtn1Click() override;  // Close
    void BitBtn2Click();   // Default identifier
    void BitBtn3Click();   // Change identifier
    void BitBtn4Click();   // Change description
    void TabSheet2Show() override;
    void BitBtn5Click();   // Browse
    bool OpenDialog1CanClose(const QString& fileName);
    void BitBtn9Click();   // Check
    void BitBtn6Click();   // Upload
    void BitBtn7Click();   // Save to file
    bool SaveDialog1CanClose(const QString& fileName);
    void SaveDialog1Close();
    void BitBtn8Click();   // Restore from file
    bool OpenDialog2CanClose(const QString& fileName);
    void RestoreConfiguration();
    void BitBtn10Click();  // Erase config

private:
    // Renames the node in the tree, the identity panel and the list.
    void renameNode(const QString& oldText, const QString& newText);
    // True when a row other than the target's own bears nodeText.
    bool idTakenByOther(const QString& nodeText) const;

    QStringList restoreLines_;  // the lines of the file being restored
};

}  // namespace vaskor
