#include "tools/gui/BasicSetInt.h"

#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/NodeList.h"
#include "core/Settings.h"
#include "core/gui/Dialogs.h"
#include "core/gui/WindowRegistry.h"
#include "tools/FirmwareFile.h"
#include "tools/NodeTools.h"
#include "tools/gui/FirmUpdate.h"

namespace vaskor {

namespace {
const QString kSection = QStringLiteral("IntSettings");
}  // namespace

TFormBasicSetInt::TFormBasicSetInt(const WindowContext& context)
    : SettingsWindow(context, QStringLiteral("FormBasicSetInt"), QStringLiteral("Interface General Settings"),
                     QSize(613, 424), false, kSection)
{
    TabSheet1 = addPage(QStringLiteral("TabSheet1"), QStringLiteral("Description"));
    TabSheet2 = addPage(QStringLiteral("TabSheet2"), QStringLiteral("Firmware update"));

    auto* p1 = new QVBoxLayout(TabSheet1);
    const DescriptionBox description = buildDescriptionBox(TabSheet1, QStringLiteral("GroupBox1"),
                                                           QStringLiteral("Edit11"), QStringLiteral("BitBtn2"));
    GroupBox1 = description.box;
    Edit11 = description.edit;
    BitBtn2 = description.change;
    p1->addWidget(GroupBox1);
    p1->addStretch(1);

    auto* p2 = new QVBoxLayout(TabSheet2);
    const FirmwareUploadBox upload = buildFirmwareUploadBox(TabSheet2, QString(""), QStringLiteral("Label11"),
                                                            QStringLiteral("BitBtn3"), QStringLiteral("BitBtn4"));
    GroupBox4 = upload.box;
    Label11 = upload.label;
    Edit14 = upload.file;
    BitBtn3 = upload.browse;
    BitBtn4 = upload.upload;
    p2->addWidget(GroupBox4);
    p2->addStretch(1);

    finishFrame(TabSheet2);

    connect(BitBtn2, &QPushButton::clicked, this, &TFormBasicSetInt::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormBasicSetInt::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormBasicSetInt::BitBtn4Click);
}

void TFormBasicSetInt::FormShow()
{
    PageControl1->setCurrentIndex(0);
    Edit11->setText(Edit2->text());
    setWindowTitle(T(QStringLiteral("Interface General Settings")));
    translateCaptions();
    if (!identity.fill(context_.nodeList, context_.core.computerNodeText()))
        return;
    Edit11->setText(Edit2->text());
}

void TFormBasicSetInt::BitBtn1Click()
{
    accept();
}

void TFormBasicSetInt::BitBtn2Click()
{
    Core& core = context_.core;
    if (!core.EnterInterfaceProgramming())
        return;
    const QString text = Edit11->text();
    const bool ok = writeInterfaceDescription(core, descriptionBytes(text));
    core.ExitInterfaceProgramming();
    if (ok) {
        Edit2->setText(text);
        Dialogs::message(T(QStringLiteral("Description has been changed.")));
    } else {
        Dialogs::message(T(QStringLiteral("Transmission error.")));
    }
    // The connect procedure identifies the interface anew and refills its row.
    context_.core.OfflineClick();
    context_.core.EnsureConnected();
}

void TFormBasicSetInt::TabSheet2Show()
{
    InterfaceFirmwareFileValid = false;
    Edit14->clear();
    Label11->setText(T(QStringLiteral("Choose a file with the new firmware.")));
}

void TFormBasicSetInt::BitBtn3Click()
{
    chooseFirmwareFile(this, [this](const QString& f) { return OpenDialog1CanClose(f); });
}

bool TFormBasicSetInt::OpenDialog1CanClose(const QString& fileName)
{
    auto* update = context_.registry.get<TFormFirmInterfaceUpdate>(QStringLiteral("FormFirmInterfaceUpdate"));
    InterfaceFirmwareFileValid = false;
    if (!checkChosenFirmwareFile(fileName, kInterfaceFirmwareEnd, update, Edit14, kSection))
        return false;
    InterfaceFirmwareFileValid = true;
    Label11->setText(T(QStringLiteral("Press UPLOAD button to load new firmware.")));
    return true;
}

void TFormBasicSetInt::BitBtn4Click()
{
    if (!InterfaceFirmwareFileValid)
        return;
    if (auto* update = context_.registry.get<TFormFirmInterfaceUpdate>(QStringLiteral("FormFirmInterfaceUpdate")))
        Dialogs::showModal(update);
}

}  // namespace vaskor
