#pragma once
// The interface settings window: the interface's description and its
// firmware update, over the interface's own messages.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "tools/gui/ToolWindows.h"

namespace vaskor {


class TFormBasicSetInt : public SettingsWindow {
    Q_OBJECT
public:
    explicit TFormBasicSetInt(const WindowContext& context);

    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QGroupBox* GroupBox1;
    QLineEdit* Edit11;
    QPushButton* BitBtn2;
    QGroupBox* GroupBox4;
    QLabel* Label11;
    QLineEdit* Edit14;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    bool InterfaceFirmwareFileValid = false;

public slots:
    void FormShow() override;
    void BitBtn1Click() override;  // Close
    void BitBtn2Click();  // Change description
    void TabSheet2Show() override;
    void BitBtn3Click();  // Browse
    bool OpenDialog1CanClose(const QString& fileName);
    void BitBtn4Click();  // Upload
};

}  // namespace vaskor
