#pragma once
// The settings dialog: how the bus interface is reached, the response
// time-out, the network search range, the computer ID and the language.
// Its Test button resolves the interface's address and sends it one ICMP
// echo off the user-interface thread.

#include <memory>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "core/Ping.h"
#include "core/gui/WindowContext.h"

namespace vaskor {

class FunctionWorker;

class TFormSettings : public QDialog {
    Q_OBJECT
public:
    explicit TFormSettings(const WindowContext& context, QWidget* parent = nullptr);
    ~TFormSettings() override;

    // The dialog's texts in the section "Settings", translated in place (the
    // title under its key "Title"); the interface, number and language lists
    // and the chosen language's name stay as they are.
    void translateTexts();

    // True from Test until its lookup or echo has ended.
    bool testRunning() const { return testRunning_; }

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QGroupBox* GroupBox1;  // Computer interface
    QGroupBox* GroupBox2;  // Response timeout
    QGroupBox* GroupBox3;  // Network exploration range
    QGroupBox* GroupBox4;  // Computer ID
    QGroupBox* GroupBox5;  // Choose language and restart the application
    QLabel* Label1;        // Interface
    QLabel* Label2;        // Address
    QLabel* Label3;        // Port
    QLabel* Label4;        // ms
    QLabel* Label5;        // From group
    QLabel* Label6;        // to group
    QLabel* Label7;        // IP:
    QLabel* Label8;        // Ping:
    QLabel* Label9;        // the chosen language's name
    QComboBox* ComboBox1;  // link
    QComboBox* ComboBox2;  // computer node
    QComboBox* ComboBox3;  // computer group
    QComboBox* ComboBox4;  // search from group
    QComboBox* ComboBox5;  // search to group
    QComboBox* ComboBox6;  // response time-out
    QLineEdit* Edit1;      // interface address
    QLineEdit* Edit2;      // interface port
    QLineEdit* Edit3;      // language folder
    QListWidget* FileListBox1;
    QPushButton* BitBtn1;  // Test
    QPushButton* BitBtn2;  // Cancel
    QPushButton* BitBtn3;  // OK
    QPushButton* BitBtn4;  // Default

public slots:
    void FormActivate();
    void ComboBox1Change();
    void BitBtn1Click();
    void Ping1DnsLookupDone(int error);
    void Ping1EchoReply(int replies);
    void FileListBox1Click();
    void BitBtn4Click();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showEthernetFields(bool show);
    void updateTestButton();
    void loadLanguageList();
    void selectDefaultLanguage();
    // Runs job off the user-interface thread.
    void runInBackground(std::function<void()> job);

    WindowContext context_;
    std::unique_ptr<FunctionWorker> worker_;
    bool testRunning_ = false;
    QString lookupName_;    // Edit1's text when Test was pressed
    QString pingAddress_;   // the resolved address
    PingResult lastEcho_;
};

}  // namespace vaskor
