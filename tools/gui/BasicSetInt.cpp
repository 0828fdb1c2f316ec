#include "tools/gui/BasicSetInt.h"

#include <QFile>
#include <QGridLayout>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "tools/FirmwareFile.h"
#include "tools/NodeTools.h"
#include "tools/gui/FirmUpdate.h"

namespace vaskor {

namespace {
const QString kSection = QStringLiteral("IntSettings");

}  // namespace

TFormBasicSetInt::TFormBasicSetInt(TFormMain& main) : QDialog(&main), main_(main)
{
    setObjectName(QStringLiteral("FormBasicSetInt"));
    setWindowTitle(QStringLiteral("Interface General Settings"));
    setFixedSize(613, 424);
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top, 1);
    top->addWidget(identity.build(this, false));
    PageControl1 = namedControl<QTabWidget>(this, QStringLiteral("PageControl1"));
    top->addWidget(PageControl1, 1);
    TabSheet1 = namedControl<QWidget>(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet2 = namedControl<QWidget>(PageControl1, QStringLiteral("TabSheet2"));
    for (auto [page, caption] : {std::pair{TabSheet1, QStringLiteral("Description")},
                                 std::pair{TabSheet2, QStringLiteral("Firmware update")}}) {
        page->setProperty("designCaption", caption);
        PageControl1->addTab(page, caption);
    }

    auto* p1 = new QVBoxLayout(TabSheet1);
    GroupBox1 = namedControl<QGroupBox>(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("Change description"));
    auto* g1 = new QHBoxLayout(GroupBox1);
    Edit11 = namedControl<QLineEdit>(GroupBox1, QStringLiteral("Edit11"));
    Edit11->setMaxLength(kDescriptionSize);
    BitBtn2 = namedControl<QPushButton>(GroupBox1, QStringLiteral("BitBtn2"), QStringLiteral("Change"));
    g1->addWidget(Edit11, 1);
    g1->addWidget(BitBtn2);
    p1->addWidget(GroupBox1);
    p1->addStretch(1);

    auto* p2 = new QVBoxLayout(TabSheet2);
    GroupBox4 = namedControl<QGroupBox>(TabSheet2, QStringLiteral("GroupBox4"), QString(""));
    auto* g4 = new QGridLayout(GroupBox4);
    Label11 = namedControl<QLabel>(GroupBox4, QStringLiteral("Label11"), QStringLiteral("Choose a file with the new firmware."));
    Edit14 = namedControl<QLineEdit>(GroupBox4, QStringLiteral("Edit14"));
    Edit14->setReadOnly(true);
    BitBtn3 = namedControl<QPushButton>(GroupBox4, QStringLiteral("BitBtn3"), QStringLiteral("Browse"));
    BitBtn4 = namedControl<QPushButton>(GroupBox4, QStringLiteral("BitBtn4"), QStringLiteral("Upload"));
    g4->addWidget(Label11, 0, 0, 1, 3);
    g4->addWidget(Edit14, 1, 0);
    g4->addWidget(BitBtn3, 1, 1);
    g4->addWidget(BitBtn4, 1, 2);
    p2->addWidget(GroupBox4);
    p2->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    BitBtn1 = namedControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("Close"));
    BitBtn1->setAutoDefault(false);
    bottom->addWidget(BitBtn1);
    outer->addLayout(bottom);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormBasicSetInt::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormBasicSetInt::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormBasicSetInt::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormBasicSetInt::BitBtn4Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == TabSheet2)
            TabSheet2Show();
    });
}

QString TFormBasicSetInt::T(const QString& text) const
{
    return Translate(kSection, text);
}

void TFormBasicSetInt::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restored after being minimised, the window keeps what it shows.
    if (showing_)
        return;
    showing_ = true;
    FormShow();
}

void TFormBasicSetInt::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (!e->spontaneous())
        showing_ = false;
}

void TFormBasicSetInt::FormShow()
{
    PageControl1->setCurrentIndex(0);
    Edit11->setText(Edit2->text());
    setWindowTitle(T(QStringLiteral("Interface General Settings")));
    translateDesignCaptions(this, PageControl1, kSection,
                            {QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2"), QStringLiteral("Label1"),
                             QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("GroupBox1"),
                             QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2"), QStringLiteral("BitBtn3"),
                             QStringLiteral("BitBtn4")});
    const Settings& s = main_.settings();
    if (!identity.fill(main_, nodeText(s.ComputerNode, s.ComputerGroup)))
        return;
    Edit11->setText(Edit2->text());
}

void TFormBasicSetInt::BitBtn1Click()
{
    accept();
}

void TFormBasicSetInt::reject()
{
    // Esc and the close button take the path of Close.
    BitBtn1Click();
}

void TFormBasicSetInt::BitBtn2Click()
{
    Core& core = main_.core();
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
    main_.OfflineClick();
    main_.OnlineClick();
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
    auto* update = main_.registry().get<TFormFirmInterfaceUpdate>(QStringLiteral("FormFirmInterfaceUpdate"));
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
    if (auto* update = main_.registry().get<TFormFirmInterfaceUpdate>(QStringLiteral("FormFirmInterfaceUpdate")))
        Dialogs::showModal(update);
}

}  // namespace vaskor
