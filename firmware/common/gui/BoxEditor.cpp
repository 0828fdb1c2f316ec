#include "firmware/common/gui/BoxEditor.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Note.h"
#include "core/gui/Controls.h"
#include "core/gui/WindowRegistry.h"

namespace vaskor {

void selectIndex(QComboBox* box, int i)
{
    box->setCurrentIndex(i >= 0 && i < box->count() ? i : -1);
}

namespace {
using ui::named;
}  // namespace

BoxEditor::BoxEditor(const WindowContext& context, const QString& section, std::function<BoxStore*()> owner,
                     std::unique_ptr<InstructionPart> part, const BoxEditorStyle& style)
    : QDialog(context.owner), context_(context), section_(section), owner_(std::move(owner)), part_(std::move(part)), style_(style)
{
    setWindowFlag(Qt::Window);
    setFixedSize(627, 423);
    setModal(true);

    Panel1 = named(new QLabel(QStringLiteral(" Set instruction"), this), "Panel1");
    Panel1->setStyleSheet(QStringLiteral("background: green; color: white"));
    Panel2 = named(new QLabel(QStringLiteral(" Set condition"), this), "Panel2");
    Panel2->setStyleSheet(QStringLiteral("background: maroon; color: white"));
    GroupBox2 = named(new QGroupBox(this), "GroupBox2");
    GroupBox1 = named(new QGroupBox(this), "GroupBox1");

    const bool older = style_.olderCondition;
    const QStringList labels = style_.conditionLabels.size() == 3
                                   ? style_.conditionLabels
                                   : older ? QStringList{QStringLiteral("Label3"), QStringLiteral("Label4"), QStringLiteral("Label5")}
                                           : QStringList{QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label4")};
    Label2 = new QLabel(QStringLiteral("when node"), GroupBox1);
    Label2->setObjectName(labels[0]);
    Label3 = new QLabel(older ? QStringLiteral("sent") : QStringLiteral("sends"), GroupBox1);
    Label3->setObjectName(labels[1]);
    ComboBox4 = ui::combo(GroupBox1, QStringLiteral("ComboBox4"),
                          older ? box::numberList(0, 255)
                                : QStringList{QStringLiteral("any in group")} + box::numberList(1, 255));
    ComboBox5 = ui::combo(GroupBox1, QStringLiteral("ComboBox5"), box::numberList(0, 255));
    ComboBox6 = ui::combo(GroupBox1, QStringLiteral("ComboBox6"), box::hexByteList());
    ComboBox7 = ui::combo(GroupBox1, QStringLiteral("ComboBox7"), box::hexByteList());
    ComboBox8 = ui::combo(GroupBox1, QStringLiteral("ComboBox8"), box::hexByteList());
    CheckBox1 = named(new QCheckBox(style_.compareCaption, GroupBox1), "CheckBox1");
    CheckBox2 = named(new QCheckBox(style_.compareCaption, GroupBox1), "CheckBox2");
    CheckBox3 = named(new QCheckBox(style_.compareCaption, GroupBox1), "CheckBox3");
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        c->setVisible(!older);
    // "( node , group )" on one row; the three bytes in equal columns, each
    // under its compare flag.
    auto* cg = new QVBoxLayout(GroupBox1);
    cg->addWidget(Label2);
    auto* nodeRow = new QHBoxLayout;
    nodeRow->addWidget(new QLabel(QStringLiteral("("), GroupBox1));
    nodeRow->addWidget(ComboBox4, 1);
    nodeRow->addWidget(new QLabel(QStringLiteral(","), GroupBox1));
    nodeRow->addWidget(ComboBox5, 1);
    nodeRow->addWidget(new QLabel(QStringLiteral(")"), GroupBox1));
    cg->addLayout(nodeRow);
    cg->addWidget(Label3);
    auto* bytes = new QGridLayout;
    QCheckBox* flags[] = {CheckBox1, CheckBox2, CheckBox3};
    QComboBox* data[] = {ComboBox6, ComboBox7, ComboBox8};
    for (int i = 0; i < 3; ++i) {
        bytes->addWidget(flags[i], 0, i);
        bytes->addWidget(data[i], 1, i);
        bytes->setColumnStretch(i, 1);
    }
    cg->addLayout(bytes);
    cg->addStretch();

    part_->build(*this, GroupBox2);

    Label4 = new QLabel(QStringLiteral("Caught messages"), this);
    Label4->setObjectName(labels[2]);
    Label4->setStyleSheet(QStringLiteral("color: grey"));
    ListView1 = named(new QTreeWidget(this), "ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHeaderLabels({QStringLiteral("Node"), QString(), QString(), QString(), QStringLiteral("Note")});
    ListView1->header()->setSectionsClickable(false);
    for (auto [c, w] : {std::pair{0, 70}, {1, 40}, {2, 40}, {3, 40}, {4, 400}})
        ListView1->setColumnWidth(c, w);
    ListView1->viewport()->installEventFilter(this);
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    BitBtn1 = named(new QPushButton(QStringLiteral("Clear"), this), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("Catch"), this), "BitBtn2");
    BitBtn3 = named(new QPushButton(QStringLiteral("OK"), this), "BitBtn3");
    BitBtn4 = named(new QPushButton(QStringLiteral("Cancel"), this), "BitBtn4");
    BitBtn3->setDefault(true);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn4})
        b->setAutoDefault(false);

    auto* top = new QGridLayout;
    top->addWidget(Panel1, 0, 0);
    top->addWidget(Panel2, 0, 1);
    top->addWidget(GroupBox2, 1, 0);
    top->addWidget(GroupBox1, 1, 1);
    top->setColumnStretch(0, 1);  // the instruction and the condition halves alike
    top->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        buttons->addWidget(b);
    // The window keeps its fixed size: the catch list gives up height first,
    // so that the status panel stays inside the window in a larger font.
    ListView1->setMinimumHeight(40);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);
    v->addLayout(top);
    v->addWidget(Label4);
    v->addWidget(ListView1, 1);
    v->addLayout(buttons);
    v->addWidget(StatusBar1);

    connect(CheckBox1, &QCheckBox::toggled, this, &BoxEditor::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &BoxEditor::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &BoxEditor::CheckBox3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &BoxEditor::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &BoxEditor::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &BoxEditor::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &BoxEditor::reject);
    // Every list and check box, the instruction part's too, may change what
    // OK would store.
    for (QComboBox* c : findChildren<QComboBox*>()) {
        connect(c, &QComboBox::currentIndexChanged, this, &BoxEditor::updateOk);
        connect(c, &QComboBox::activated, this, &BoxEditor::updateOk);
    }
    for (QCheckBox* c : findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, &BoxEditor::updateOk);
}

BoxEditor::BoxEditor(const WindowContext& context, const QString& owner, const BoxEditorSpec& spec)
    : BoxEditor(
          context, spec.section,
          [&registry = context.registry, owner]() -> BoxStore* { return dynamic_cast<BoxStore*>(registry.find(owner)); },
          spec.part(), spec.style)
{
    setFixedSize(spec.size);
    buttonSection_ = spec.buttonSection;
}

BoxEditor::~BoxEditor()
{
    if (catch_)
        catch_->stopAndWait();
}

void BoxEditor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The box is loaded once per showing, not when the editor becomes
    // active again after a window of its own.
    if (!e->spontaneous())
        FormActivate();
}

void BoxEditor::FormActivate()
{
    BoxStore* owner = owner_();
    if (!owner)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Label4})
        ui::translateControl(w, section_);
    if (!style_.compareCaption.isEmpty())
        for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox2, CheckBox3})
            ui::translateControl(w, section_);
    const QString buttons = buttonSection_.isEmpty() ? section_ : buttonSection_;
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        ui::translateControl(w, buttons);
    part_->translate(section_);
    QTreeWidgetItem* h = ListView1->headerItem();
    h->setText(0, Translate(section_, h->text(0)));
    h->setText(4, Translate(section_, h->text(4)));
    if (!style_.olderCondition && style_.anyInGroupTranslated)
        ComboBox4->setItemText(0, Translate(section_, ComboBox4->itemText(0)));
    Panel1->setText(QStringLiteral(" ") + Translate(section_, QStringLiteral("Set instruction")));
    Panel2->setText(QStringLiteral(" ") + Translate(section_, QStringLiteral("Set condition")));

    loading_ = true;
    box_ = owner->selectedBox();
    setWindowTitle(box::editorCaption(box_));
    StatusBar1->showMessage(QString());
    ListView1->clear();
    BitBtn2->setEnabled(true);

    part_->fill(owner->boxLists());
    box::Entry e;
    e.fill(0xFF);
    Byte flags = 7;
    for (QComboBox* c : {ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8})
        c->setCurrentIndex(-1);
    // A box that could not be read leaves every list without a selection.
    if (!owner->loadBox(box_, e, flags))
        e.fill(0xFF);
    part_->load(e);
    if (e[box::Field::Instruction] == box::Empty) {
        for (QComboBox* c : {ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8})
            c->setCurrentIndex(-1);
    } else {
        selectIndex(ComboBox4, e[0]);
        selectIndex(ComboBox5, e[1]);
        if (part_->comparesBytes()) {
            selectIndex(ComboBox6, e[2]);
            selectIndex(ComboBox7, e[3]);
            selectIndex(ComboBox8, e[4]);
        }
    }
    // Compare flags, for an empty box too; each list follows its flag.
    const QSignalBlocker b1(CheckBox1), b2(CheckBox2), b3(CheckBox3);
    CheckBox1->setChecked(flags & 4);
    CheckBox2->setChecked(flags & 2);
    CheckBox3->setChecked(flags & 1);
    compareClicked(CheckBox1, ComboBox6);
    compareClicked(CheckBox2, ComboBox7);
    compareClicked(CheckBox3, ComboBox8);
    loading_ = false;
    updateOk();
}

std::optional<box::Entry> BoxEditor::entryToStore(BoxStore& owner) const
{
    box::Entry e;
    e.fill(0xFF);
    if (!part_->chosen() && !part_->keepsCode() && style_.markFollowsInstruction)
        return e;  // an empty box
    part_->store(e);
    const auto index = [](QComboBox* c) { return c->currentIndex() < 0 ? Byte(0xFF) : Byte(c->currentIndex()); };
    e[0] = index(ComboBox4);
    e[1] = index(ComboBox5);
    e[2] = index(ComboBox6);
    e[3] = index(ComboBox7);
    e[4] = index(ComboBox8);
    // A box the owner's list cannot show is never stored.
    if (!owner.boxShowable(e))
        return std::nullopt;
    return e;
}

void BoxEditor::updateOk()
{
    if (loading_)
        return;
    BoxStore* owner = owner_();
    // OK never writes a box that could not be read, nor one the owner's
    // list cannot show.
    BitBtn3->setEnabled(owner && owner->boxLoaded() && owner->selectedBox() >= 0 && entryToStore(*owner));
}

void BoxEditor::compareClicked(QCheckBox* c, QComboBox* list)
{
    if (!c->isChecked())
        list->setCurrentIndex(-1);
    list->setEnabled(c->isChecked());
}

void BoxEditor::CheckBox1Click()
{
    compareClicked(CheckBox1, ComboBox6);
}

void BoxEditor::CheckBox2Click()
{
    compareClicked(CheckBox2, ComboBox7);
}

void BoxEditor::CheckBox3Click()
{
    compareClicked(CheckBox3, ComboBox8);
}

void BoxEditor::BitBtn1Click()
{
    part_->clear();
    for (QComboBox* c : {ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8})
        c->setCurrentIndex(-1);
    updateOk();
}

void BoxEditor::BitBtn3Click()
{
    BoxStore* owner = owner_();
    if (!owner)
        return;
    const int k = owner->selectedBox();
    if (k < 0 || !owner->boxLoaded())
        return;
    const auto e = entryToStore(*owner);
    if (!e)
        return;
    // The row's mark follows the choice of an instruction; a code kept as
    // read keeps the mark it had.
    const bool mark =
        style_.markFollowsInstruction && !part_->keepsCode() ? part_->chosen() : owner->boxMark(k);
    const Byte flags = Byte((CheckBox1->isChecked() ? 4 : 0) | (CheckBox2->isChecked() ? 2 : 0) |
                            (CheckBox3->isChecked() ? 1 : 0));
    if (!owner->storeReady())
        return;
    // No other reader may take the node's answers while the box is stored.
    stopCatch();
    if (!owner->storeBox(k, *e, flags, mark))
        return;
    FormClose();
    accept();
}

void BoxEditor::BitBtn2Click()
{
    stopCatch();
    Core* c = &context_.core;
    const status::CatchVariant variant = style_.catchVariant;
    const QString section = section_;
    // The worker never reads the editor: it posts to it, and the editor
    // stops and waits for the worker before it goes away (posted work still
    // queued then is dropped with it).
    BoxEditor* const self = this;
    const auto post = [self](std::function<void()> fn) {
        QMetaObject::invokeMethod(self, std::move(fn), Qt::QueuedConnection);
    };
    catch_ = std::make_unique<FunctionWorker>([=](FunctionWorker& w) {
        const QString waiting = Translate(section, QStringLiteral(" Waiting for a message on the network..."));
        post([self, waiting] {
            self->ListView1->clear();
            self->StatusBar1->showMessage(waiting);
        });
        // Only what arrives from now on is caught: frames that queued while
        // nobody read the link are read away first.
        c->FlushInput();
        int rows = 0;
        while (!w.stopRequested()) {
            std::optional<Frame> f;
            {
                std::lock_guard g(c->linkLock());
                if (c->BytesWaiting() > 11 && c->ReceiveFrame())
                    f = c->rxFrame();
            }
            if (f) {
                if (!status::catchLists(variant, *f))
                    continue;
                ++rows;
                const QString describe = DescribeFrame(*f);
                const QString text = status::caughtText(rows, Translate(section, QStringLiteral("Caught")),
                                                        Translate(section, QStringLiteral("message")),
                                                        Translate(section, QStringLiteral("messages")));
                const Frame frame = *f;
                post([self, frame, describe, text] {
                    const status::CatchRow r = status::catchRow(frame);
                    auto* item = new QTreeWidgetItem(QStringList{r.caption, r.data[0], r.data[1], r.data[2], describe});
                    self->ListView1->addTopLevelItem(item);
                    self->StatusBar1->showMessage(text);
                });
                continue;
            }
            if (rows >= variant.rows) {
                post([self] { self->BitBtn2->setEnabled(true); });
                return;
            }
            w.sleepMs(1);
        }
    });
    if (style_.catchDisablesButton)
        BitBtn2->setEnabled(false);
    catch_->start();
}

void BoxEditor::stopCatch()
{
    if (catch_) {
        catch_->stopAndWait();
        catch_.reset();
    }
}

bool BoxEditor::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListView1->viewport() && e->type() == QEvent::MouseButtonPress) {
        // The press selects its row first, then the condition is taken.
        const bool r = QDialog::eventFilter(o, e);
        auto* me = static_cast<QMouseEvent*>(e);
        if (QTreeWidgetItem* it = ListView1->itemAt(me->position().toPoint()))
            ListView1->setCurrentItem(it);
        ListView1MouseDown();
        return r;
    }
    return QDialog::eventFilter(o, e);
}

void BoxEditor::ListView1MouseDown()
{
    QTreeWidgetItem* it = ListView1->currentItem();
    if (!it || !it->isSelected())
        return;
    int node = 0, group = 0;
    if (!parseNodeText(it->text(0), node, group))
        return;
    selectIndex(ComboBox4, node);
    selectIndex(ComboBox5, group);
    if (!style_.olderCondition)
        for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
            c->setChecked(true);
    QComboBox* lists[] = {ComboBox6, ComboBox7, ComboBox8};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = it->text(1 + i).mid(2).toInt(&ok, 16);
        lists[i]->setEnabled(true);
        selectIndex(lists[i], ok ? v : -1);
    }
}

void BoxEditor::FormClose()
{
    stopCatch();
}

void BoxEditor::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

void BoxEditor::reject()
{
    FormClose();
    QDialog::reject();
}

}  // namespace vaskor
