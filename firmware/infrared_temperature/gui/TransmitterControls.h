#pragma once
// The Control tab of the infrared transmitter windows (1.0.5.0 and
// 1.0.5.1): a code sent from the protocol, address and command lists, or a
// key of the TV keypad. It only sends; nothing is awaited.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QToolButton>

#include "core/Frame.h"

namespace vaskor {

class FirmwareWindow;

class TransmitterControls : public QObject {
    Q_OBJECT
public:
    // protocols: the texts of the instruction list, code = index;
    // powerCaption: the caption of the keypad's first key.
    TransmitterControls(FirmwareWindow& window, QWidget* page, const QStringList& protocols, const QString& powerCaption);

    QGroupBox* GroupBox2;  // all control instructions
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QListWidget* ListBox1;  // protocols
    QListWidget* ListBox2;  // addresses
    QListWidget* ListBox3;  // commands
    QPushButton* BitBtn2;   // Send
    QGroupBox* GroupBox1;  // Control TV
    QWidget* Panel1;
    QLabel* Image1;        // shown while a key is sent
    QList<QToolButton*> keys;  // SpeedButton1..SpeedButton22, in the keypad table's order

    // The showing's start: the first protocol chosen.
    void reset();

public slots:
    // A protocol chosen: the address and command lists of its ranges, both at 0x00.
    void ListBox1Click();
    void BitBtn2Click();
    // The keypad's key i (index of the keypad table).
    void keyClicked(int i);
    void SendTvKey(Byte instruction, Byte address, Byte command);

private:
    FirmwareWindow& window_;
};

}  // namespace vaskor
