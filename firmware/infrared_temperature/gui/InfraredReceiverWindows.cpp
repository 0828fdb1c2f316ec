#include "firmware/infrared_temperature/gui/InfraredReceiverWindows.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Note.h"
#include "core/gui/GridLines.h"
#include "firmware/common/BoxRecords.h"
#include "core/gui/Controls.h"

namespace vaskor {

namespace {

const char* const kWords[] = {"Code", "Address", "Command"};

}  // namespace

FirmwareWindowSpec infraredReceiverFrame(const QString& version, bool log)
{
    FirmwareWindowSpec s{.caption = version,
                         .section = version,
                         .notesPage = false,
                         .healthCheck = false,
                         .exitProgrammingOnControl = false,
                         .names = {.uptime = QString(), .healthButton = QString()},
                         .configurePage = false,
                         .exitProgrammingOnClose = false};
    if (log) {
        s.moduleLabel = QStringLiteral("Infrared Receiver");
        s.picture = {.kind = ModulePicture::Kind::InfraredReceiver, .size = {120, 113}};
    } else {
        s.identityLabels = {QStringLiteral("Label4"), QStringLiteral("Label5"), QStringLiteral("Label6")};
    }
    return s;
}

InfraredReceiverWindow::InfraredReceiverWindow(const WindowContext& context, const InfraredReceiverSpec& spec)
    : FirmwareWindow(context, spec.frame), spec_(spec)
{
    setFixedSize(spec.clientArea);
    Panel2->setFixedWidth(spec.panelWidth);
    if (!spec.translateClose)
        ui::keepText(BitBtn1);

    GroupBox1 = ui::group(TabSheet3, QStringLiteral("GroupBox1"), QStringLiteral("Infrared receiver status"));
    auto* grid = new QGridLayout(GroupBox1);
    for (int i = 0; i < 3; ++i) {
        const QString caption = QLatin1String(kWords[i]) + QLatin1Char(':');
        if (spec.log) {
            captions[i] = ui::label(GroupBox1, ui::name("Label", 5 + i), caption);
            captions[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            texts[i] = ui::keepText(ui::label(GroupBox1, ui::name("Label", 8 + i), QStringLiteral("...")));
            grid->addWidget(captions[i], i, 0);
            grid->addWidget(texts[i], i, 1);
        } else {
            // The word and the text in one label, rewritten by the worker.
            texts[i] = ui::keepText(ui::label(GroupBox1, ui::name("Label", 1 + i), caption));
            grid->addWidget(texts[i], i, 0);
        }
        QFont f = texts[i]->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        texts[i]->setFont(f);
        texts[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    grid->setColumnStretch(spec.log ? 1 : 0, 1);
    auto* page = new QVBoxLayout(TabSheet3);
    page->addWidget(GroupBox1);

    if (spec.log) {
        ListView1 = ui::keepText(ui::named(new QTreeWidget(TabSheet3), QStringLiteral("ListView1")));
        ListView1->setRootIsDecorated(false);
        ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
        ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ListView1->setHeaderLabels({QStringLiteral("No"), QStringLiteral("D2"), QStringLiteral("D3"), QStringLiteral("D4"),
                                    QStringLiteral("Note")});
        ListView1->header()->setSectionsClickable(false);
        for (auto [c, w] : {std::pair{0, 60}, {1, 40}, {2, 40}, {3, 40}, {4, 335}})
            ListView1->setColumnWidth(c, w);
        showGridLines(ListView1);
        page->addWidget(ListView1, 1);
    } else {
        page->addStretch();
    }
}

void InfraredReceiverWindow::translateMember()
{
    if (ListView1) {
        QTreeWidgetItem* h = ListView1->headerItem();
        for (int c : {0, 4})
            h->setText(c, Translate(section(), h->text(c)));
    }
}

void InfraredReceiverWindow::resetAfterControl()
{
    // Every showing starts with empty texts (and an empty log).
    logged_.reset();
    if (ListView1)
        ListView1->clear();
    showCode({});
}

void InfraredReceiverWindow::showCode(const infrared::CodeTexts& t)
{
    const QString values[] = {t.protocol, t.address, t.command};
    for (int i = 0; i < 3; ++i) {
        if (spec_.log)
            texts[i]->setText(values[i].isEmpty() && !logged_ ? QStringLiteral("...") : values[i]);
        else
            texts[i]->setText(Translate(section(), QLatin1String(kWords[i])) + QStringLiteral(": ") + values[i]);
    }
}

void InfraredReceiverWindow::logCode(const Frame& f)
{
    const std::array<Byte, 3> code{f.d(2), f.d(3), f.d(4)};
    if (logged_ == code)
        return;
    logged_ = code;
    auto* row = new QTreeWidgetItem(ListView1);
    row->setIcon(0, QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    row->setText(0, QString::number(ListView1->topLevelItemCount()));
    for (int i = 0; i < 3; ++i)
        row->setText(1 + i, box::hexByte(code[i]));
    row->setText(4, DescribeFrame(f));
    ListView1->scrollToItem(row);
}

StatusCycle InfraredReceiverWindow::statusCycle()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const int type = spec_.messageType;
    const QString sectionName = section();
    StatusCycle cycle{.statusRequest = false, .uptime = false, .health = false, .healthToWindow = false};
    cycle.decode = [=, this](const Frame& f) -> std::function<void()> {
        if (!f.isMessageFrom(type, tn, tg))
            return {};
        const infrared::CodeTexts t = infrared::codeTexts(f.d(2), f.d(3), f.d(4), sectionName);
        return [this, f, t] {
            if (ListView1)
                logCode(f);
            showCode(t);
        };
    };
    return cycle;
}

}  // namespace vaskor
