#include "tools/gui/BasicSet.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Cp1250.h"
#include "core/Functions.h"
#include "core/Language.h"
#include "core/NodeList.h"
#include "core/gui/Controls.h"
#include "core/gui/Dialogs.h"
#include "core/gui/WindowRegistry.h"
#include "tools/ConfigFile.h"
#include "tools/NodeTools.h"
#include "tools/gui/FirmUpdate.h"

namespace vaskor {

namespace {
const QString kSection = QStringLiteral("NodeSettings");
}  // namespace

TFormBasicSet::TFormBasicSet(const WindowContext& context)
    : SettingsWindow(context, QStringLiteral("FormBasicSet"), QStringLiteral("Node General Settings"), QSize(613, 437), true,
                     kSection)
{
    TabSheet1 = addPage(QStringLiteral("TabSheet1"), QStringLiteral("ID and Description"));
    TabSheet2 = addPage(QStringLiteral("TabSheet2"), QStringLiteral("Firmware update"));
    TabSheet3 = addPage(QStringLiteral("TabSheet3"), QStringLiteral("Config file"));

    // ID and Description
    auto* p1 = new QVBoxLayout(TabSheet1);
    GroupBox1 = ui::group(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("Change nodes ID"));
    auto* g1 = new QGridLayout(GroupBox1);
    Label4 = ui::label(GroupBox1, QStringLiteral("Label4"), QStringLiteral("Node"));
    Label5 = ui::label(GroupBox1, QStringLiteral("Label5"), QStringLiteral("Group"));
    Edit11 = ui::readOnlyEdit(GroupBox1, QStringLiteral("Edit11"));
    Edit12 = ui::readOnlyEdit(GroupBox1, QStringLiteral("Edit12"));
    // The number lists keep their texts.
    ComboBox1 = ui::keepText(ui::named(new QComboBox(GroupBox1), QStringLiteral("ComboBox1")));
    ComboBox2 = ui::keepText(ui::named(new QComboBox(GroupBox1), QStringLiteral("ComboBox2")));
    for (int i = 1; i <= 255; ++i) {
        ComboBox1->addItem(QString::number(i));
        ComboBox2->addItem(QString::number(i));
    }
    BitBtn2 = ui::named(new QPushButton(QStringLiteral("Default"), GroupBox1), QStringLiteral("BitBtn2"));
    BitBtn3 = ui::named(new QPushButton(QStringLiteral("Change"), GroupBox1), QStringLiteral("BitBtn3"));
    g1->addWidget(Label4, 0, 0);
    g1->addWidget(Label5, 0, 1);
    g1->addWidget(Edit11, 1, 0);
    g1->addWidget(Edit12, 1, 1);
    g1->addWidget(BitBtn2, 1, 2);
    g1->addWidget(ComboBox1, 2, 0);
    g1->addWidget(ComboBox2, 2, 1);
    g1->addWidget(BitBtn3, 2, 2);
    const DescriptionBox description = buildDescriptionBox(TabSheet1, QStringLiteral("GroupBox2"),
                                                           QStringLiteral("Edit13"), QStringLiteral("BitBtn4"));
    GroupBox2 = description.box;
    Edit13 = description.edit;
    BitBtn4 = description.change;
    p1->addWidget(GroupBox1);
    p1->addWidget(GroupBox2);
    p1->addStretch(1);

    // Firmware update
    auto* p2 = new QVBoxLayout(TabSheet2);
    GroupBox5 = ui::group(TabSheet2, QStringLiteral("GroupBox5"), QStringLiteral("Firmware Version"));
    auto* g5 = new QGridLayout(GroupBox5);
    Label6 = ui::label(GroupBox5, QStringLiteral("Label6"), QStringLiteral("Current"));
    Label7 = ui::label(GroupBox5, QStringLiteral("Label7"), QStringLiteral("New"));
    Edit4 = ui::readOnlyEdit(GroupBox5, QStringLiteral("Edit4"));
    Edit5 = ui::readOnlyEdit(GroupBox5, QStringLiteral("Edit5"));
    BitBtn9 = ui::named(new QPushButton(QStringLiteral("Check"), GroupBox5), QStringLiteral("BitBtn9"));
    g5->addWidget(Label6, 0, 0);
    g5->addWidget(Edit4, 0, 1);
    g5->addWidget(BitBtn9, 0, 2);
    g5->addWidget(Label7, 1, 0);
    g5->addWidget(Edit5, 1, 1);
    const FirmwareUploadBox upload = buildFirmwareUploadBox(TabSheet2, QStringLiteral("Firmware Upload"),
                                                            QStringLiteral("Label13"), QStringLiteral("BitBtn5"),
                                                            QStringLiteral("BitBtn6"));
    GroupBox4 = upload.box;
    Label13 = upload.label;
    Edit14 = upload.file;
    BitBtn5 = upload.browse;
    BitBtn6 = upload.upload;
    p2->addWidget(GroupBox5);
    p2->addWidget(GroupBox4);
    p2->addStretch(1);

    // Config file
    auto* p3 = new QVBoxLayout(TabSheet3);
    GroupBox3 = ui::group(TabSheet3, QStringLiteral("GroupBox3"), QStringLiteral("Save and restore module configuration"));
    auto* g3 = new QVBoxLayout(GroupBox3);
    BitBtn7 = ui::named(new QPushButton(QStringLiteral("Save to file"), GroupBox3), QStringLiteral("BitBtn7"));
    BitBtn8 = ui::named(new QPushButton(QStringLiteral("Restore from file"), GroupBox3), QStringLiteral("BitBtn8"));
    BitBtn10 = ui::named(new QPushButton(QStringLiteral("Erase config"), GroupBox3), QStringLiteral("BitBtn10"));
    g3->addWidget(BitBtn7);
    g3->addWidget(BitBtn8);
    g3->addWidget(BitBtn10);
    Memo1 = ui::named(new QPlainTextEdit(TabSheet3), QStringLiteral("Memo1"));
    Memo1->setVisible(false);
    p3->addWidget(GroupBox3);
    p3->addWidget(Memo1);
    p3->addStretch(1);

    finishFrame(TabSheet2);

    connect(BitBtn2, &QPushButton::clicked, this, &TFormBasicSet::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormBasicSet::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormBasicSet::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFormBasicSet::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFormBasicSet::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFormBasicSet::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TFormBasicSet::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TFormBasicSet::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TFormBasicSet::BitBtn10Click);
}

void TFormBasicSet::FormShow()
{
    PageControl1->setCurrentIndex(0);
    setWindowTitle(T(QStringLiteral("Node General Settings")));
    translateCaptions();

    if (!identity.fill(context_.nodeList, context_.core.targetNodeText()))
        return;
    int node = 0, group = 0;
    if (defaultIdFromSerial(Edit3->text(), node, group)) {
        Edit11->setText(QString::number(node));
        Edit12->setText(QString::number(group));
    } else {
        Edit11->clear();
        Edit12->clear();
    }
    Edit13->setText(Edit2->text());
    const Core& core = context_.core;
    ComboBox1->setCurrentIndex(int(core.TargetNode) - 1);
    ComboBox2->setCurrentIndex(int(core.TargetGroup) - 1);
}

void TFormBasicSet::BitBtn1Click()
{
    Core& core = context_.core;
    core.ExitNodeProgramming(core.TargetNode, core.TargetGroup);
    accept();
}

void TFormBasicSet::renameNode(const QString& oldText, const QString& newText)
{
    NodeList& nodes = context_.nodeList;
    nodes.SetTreeNodeText(Edit1->text(), newText);
    Edit1->setText(newText);
    const int row = nodes.FindNodeRow(oldText);
    if (row >= 0)
        nodes.setRowCaption(row, newText);
}

bool TFormBasicSet::idTakenByOther(const QString& text) const
{
    if (text.compare(context_.core.targetNodeText(), Qt::CaseInsensitive) == 0)
        return false;
    return context_.nodeList.FindNodeRow(text) >= 0;
}

void TFormBasicSet::BitBtn3Click()
{
    if (ComboBox1->currentIndex() < 0 || ComboBox2->currentIndex() < 0)
        return;  // no identifier chosen
    const Byte n = Byte(ComboBox1->currentIndex() + 1), h = Byte(ComboBox2->currentIndex() + 1);
    const QString t = nodeText(n, h);
    if (context_.nodeList.FindNodeRow(t) >= 0) {
        Dialogs::message(T(QStringLiteral("This ID is already on the network.")));
        return;
    }
    Core& core = context_.core;
    const Byte tn = core.TargetNode, tg = core.TargetGroup;
    if (!core.EnterNodeProgramming(tn, tg))
        return;
    if (!writeNodeIdentifier(core, tn, tg, n, h)) {
        // The node stays in programming mode; Close takes it out.
        Dialogs::message(T(QStringLiteral("Transmission error.")));
        return;
    }
    core.ExitNodeProgramming(tn, tg);
    renameNode(nodeText(tn, tg), t);
    Dialogs::message(T(QStringLiteral("ID number has been changed.")));
    core.TargetNode = n;
    core.TargetGroup = h;
}

void TFormBasicSet::BitBtn2Click()
{
    bool okNode = false, okGroup = false;
    const int n = Edit11->text().toInt(&okNode), h = Edit12->text().toInt(&okGroup);
    if (!okNode || !okGroup || n < 0 || n > 255 || h < 0 || h > 255)
        return;  // no default identifier known
    const QString t = nodeText(n, h);
    if (idTakenByOther(t)) {
        Dialogs::message(T(QStringLiteral("This ID is already on the network.")));
        return;
    }
    Core& core = context_.core;
    if (!core.EnsureConnected())
        return;
    const Byte tn = core.TargetNode, tg = core.TargetGroup;
    if (!requestDefaultId(core, tn, tg, Byte(n), Byte(h))) {
        Dialogs::message(T(QStringLiteral("Transmission error.")));
        return;
    }
    renameNode(nodeText(tn, tg), t);
    Dialogs::message(T(QStringLiteral("ID number has been chenged for default.")));
    core.TargetNode = Byte(n);
    core.TargetGroup = Byte(h);
}

void TFormBasicSet::BitBtn4Click()
{
    Core& core = context_.core;
    const Byte tn = core.TargetNode, tg = core.TargetGroup;
    if (!core.EnterNodeProgramming(tn, tg))
        return;
    const QString text = Edit13->text();
    if (!writeNodeDescription(core, tn, tg, descriptionBytes(text))) {
        Dialogs::message(T(QStringLiteral("Transmission error.")));
        return;
    }
    core.ExitNodeProgramming(tn, tg);
    Edit2->setText(text);
    context_.nodeList.SetNodeListCell(nodeText(tn, tg), NodeCell::Description, text);
    Dialogs::message(T(QStringLiteral("Description has been changed.")));
}

// --- firmware page -------------------------------------------------------

void TFormBasicSet::TabSheet2Show()
{
    NodeFirmwareFileValid = false;
    Edit4->clear();
    Edit5->clear();
    Edit14->clear();
    Label13->setText(T(QStringLiteral("Choose a file with the new firmware.")));
}

void TFormBasicSet::BitBtn5Click()
{
    chooseFirmwareFile(this, [this](const QString& f) { return OpenDialog1CanClose(f); });
}

bool TFormBasicSet::OpenDialog1CanClose(const QString& fileName)
{
    auto* update = context_.registry.get<TFormFirmUpdate>(QStringLiteral("FormFirmUpdate"));
    NodeFirmwareFileValid = false;
    if (!checkChosenFirmwareFile(fileName, kNodeFirmwareEnd, update, Edit14, kSection))
        return false;
    NodeFirmwareFileValid = true;
    Label13->setText(T(QStringLiteral("Press UPLOAD button to load new firmware.")));
    if (Edit4->text().isEmpty())
        BitBtn9Click();
    Edit5->setText(firmwareIdentityText(update->image().idBlock));
    return true;
}

void TFormBasicSet::BitBtn9Click()
{
    Core& core = context_.core;
    const Byte tn = core.TargetNode, tg = core.TargetGroup;
    core.ExitNodeProgramming(tn, tg);
    if (const auto code = firmwareErrorAnswer(core, tn, tg)) {
        Edit4->setText(Translate(QStringLiteral("Search"), *code == 3 ? QStringLiteral("blank node") : QStringLiteral("firmware error")));
        return;
    }
    if (!core.EnterNodeProgramming(tn, tg))
        return;
    Data8 block = kAllFF;
    if (!core.MemoryStep(tn, tg, kFirmwareIdAddress, MemoryCommand::Read, block)) {
        Dialogs::message(T(QStringLiteral("Transmission error.")));
        return;
    }
    core.ExitNodeProgramming(tn, tg);
    Edit4->setText(firmwareIdentityText(block));
}

void TFormBasicSet::BitBtn6Click()
{
    if (!NodeFirmwareFileValid)
        return;
    if (Dialogs::question(Translate(QStringLiteral("Message"), QStringLiteral("Are you sure this is the right firmware?")),
                          QString()) != Answer::Yes)
        return;
    if (auto* update = context_.registry.get<TFormFirmUpdate>(QStringLiteral("FormFirmUpdate")))
        Dialogs::showModal(update);
}

// --- config file page ------------------------------------------------------

void TFormBasicSet::BitBtn7Click()
{
    Core& core = context_.core;
    if (!core.ReadNodeConfig())
        return;
    Memo1->setPlainText(backupLines(core.ConfigImage).join(QLatin1Char('\n')));
    core.ExitNodeProgramming(core.TargetNode, core.TargetGroup);
    // The overwrite question is asked about the name that is really written;
    // that name gets the extension itself (a name ending in "." too).
    const QString file = Dialogs::saveFileName(this, QString(), {QStringLiteral("Home Automation Config File (*.vsc)")},
                                               Edit3->text(), QString(), backupFileName);
    if (!file.isEmpty())
        SaveDialog1CanClose(file);
    SaveDialog1Close();
}

bool TFormBasicSet::SaveDialog1CanClose(const QString& fileName)
{
    if (writeBackupFile(fileName, context_.core.ConfigImage))
        return true;
    Dialogs::message(Translate(QStringLiteral("Message"), QStringLiteral("The file could not be written.")));
    return false;
}

void TFormBasicSet::SaveDialog1Close()
{
    repaint();
}

void TFormBasicSet::BitBtn8Click()
{
    const QString file = Dialogs::openFileName(
        this, QString(), {QStringLiteral("Home Automation Config File (*.vsc)"), QStringLiteral("All Files (*)")});
    if (file.isEmpty())
        return;
    if (OpenDialog2CanClose(file))
        RestoreConfiguration();
}

bool TFormBasicSet::OpenDialog2CanClose(const QString& fileName)
{
    Memo1->clear();
    // A file far larger than any backup is not read, split and shown: the
    // restore then refuses it by its line count.
    const std::optional<QByteArray> text = readRestoreFile(fileName);
    restoreLines_ = text ? splitFileLines(*text) : QStringList();
    Memo1->setPlainText(restoreLines_.join(QLatin1Char('\n')));
    return true;
}

void TFormBasicSet::RestoreConfiguration()
{
    const RestoreFile file = checkRestoreLines(restoreLines_);
    if (!file.ok()) {
        Dialogs::message(T(QStringLiteral("Wrong file.")) + file.codeText());
        return;
    }
    const bool whole = int(file.values.size()) == kConfigSize;
    const Byte newNode = file.values[kNodeIdNodeOffset], newGroup = file.values[kNodeIdGroupOffset];
    const QString t = nodeText(newNode, newGroup);
    if (idTakenByOther(t)) {
        Dialogs::message(T(QStringLiteral("This ID is already on the network.")));
        return;
    }
    Core& core = context_.core;
    const Byte tn = core.TargetNode, tg = core.TargetGroup;
    if (!core.EnterNodeProgramming(tn, tg))
        return;
    // A 256-value file restores the EEPROM; the flash part is left erased.
    core.EditedConfigImage.fill(0xFF);
    std::copy(file.values.begin(), file.values.end(), core.EditedConfigImage.begin());
    const int writeEnd = whole ? kConfigSize : kEepromSize;
    Host& host = core.host();
    host.progressShow(32 + writeEnd / 8);
    for (int a = kEepromSize; a < kConfigSize; a += 64) {
        if (!core.EraseNodeConfigRange(a, a + 64, false)) {
            host.progressClose();
            return;
        }
        host.progressStep();
    }
    // The identifier block goes last: a restore that fails on the way leaves
    // the node under the identifier the project window shows, also after it
    // has left programming mode.
    std::vector<int> steps;
    for (int b = 0; b < writeEnd; b += 8)
        if (b != kNodeIdBlockAddress)
            steps.push_back(b);
    steps.push_back(kNodeIdBlockAddress);
    for (int b : steps) {
        if (!core.WriteNodeConfigRange(b, b + 8, false)) {
            host.progressClose();
            return;
        }
        host.progressStep();
    }
    // The node answers under the identifier the writes used until it leaves
    // programming mode; the restored one holds from then on.
    core.ExitNodeProgramming(tn, tg);
    const QString oldText = nodeText(tn, tg);
    NodeList& nodes = context_.nodeList;
    const bool hadRow = nodes.FindNodeRow(oldText) >= 0;
    renameNode(oldText, t);
    if (hadRow) {
        const QByteArray description(reinterpret_cast<const char*>(core.EditedConfigImage.data()) + kDescriptionOffset,
                                     kDescriptionSize);
        nodes.SetNodeListCell(t, NodeCell::Description, fromCp1250(description));
        Edit2->setText(nodeTextField(description));
    }
    core.TargetNode = newNode;
    core.TargetGroup = newGroup;
    host.progressClose();
    Dialogs::message(T(QStringLiteral("Configuration has been uploaded.")));
}

void TFormBasicSet::BitBtn10Click()
{
    if (Dialogs::question(T(QStringLiteral("Erase config? ID number will stay the same.")), QString()) != Answer::Yes)
        return;
    Core& core = context_.core;
    if (!core.EraseNodeConfigRange(40, kConfigSize, true))
        return;
    context_.nodeList.SetNodeListCell(context_.core.targetNodeText(), NodeCell::Description, fromCp1250(QByteArray(kDescriptionSize, char(0xFF))));
    core.ExitNodeProgramming(core.TargetNode, core.TargetGroup);
    Dialogs::message(T(QStringLiteral("Configuration has been erased.")));
}

}  // namespace vaskor
