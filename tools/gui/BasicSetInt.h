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

class TFormMain;

class TFormBasicSetInt : public QDialog {
    Q_OBJECT
public:
    explicit TFormBasicSetInt(TFormMain& main);

    IdentityPanel identity;
    QLabel*& Label1 = identity.Label1;
    QLabel*& Label2 = identity.Label2;
    QLabel*& Label3 = identity.Label3;
    QLineEdit*& Edit1 = identity.Edit1;
    QLineEdit*& Edit2 = identity.Edit2;
    QLineEdit*& Edit3 = identity.Edit3;
    QTabWidget* PageControl1;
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
    QPushButton* BitBtn1;

    bool InterfaceFirmwareFileValid = false;

public slots:
    void FormShow();
    void BitBtn1Click();  // Close
    void BitBtn2Click();  // Change description
    void TabSheet2Show();
    void BitBtn3Click();  // Browse
    bool OpenDialog1CanClose(const QString& fileName);
    void BitBtn4Click();  // Upload
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QString T(const QString& text) const;
    TFormMain& main_;
    bool showing_ = false;  // from a showing until the window is hidden
};

}  // namespace vaskor
