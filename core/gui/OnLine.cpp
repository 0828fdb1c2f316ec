/*
 * Shows a small frameless window with one centred label while a connection is being made.
 * showConnecting places and shows it, then FormActivate resets the label and paints. setLabel
 * changes only the text, so a caller that blocks the event loop must call repaintNow afterwards to
 * make it visible.
 */
#include "core/gui/OnLine.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/gui/ShowNow.h"

namespace vaskor {

TFormOnLine::TFormOnLine(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormOnLine"));
    setFixedSize(215, 59);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // The frame fills itself with the palette's Window colour only when this is on.
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    panel->setPalette(p);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    Label1 = new QLabel(QStringLiteral("Connecting to interface"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    f.setPixelSize(13);
    Label1->setFont(f);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    Label1->setPalette(lp);
    inner->addWidget(Label1);
}

void TFormOnLine::showConnecting()
{
    // Without a screen the window stays where it is. On an available area of 1920 x 1040 at the
    // origin the centre (959, 519) less (107, 29) puts the corner at (852, 490).
    if (auto* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    // The connect procedure keeps the user-interface thread busy: the window
    // is mapped first, then its activation paints it.
    showAndPaintNow(this);
    FormActivate();
}

void TFormOnLine::FormActivate()
{
    // Replaces the text that setLabel may have left from an earlier connection.
    Label1->setText(Translate(QStringLiteral("Message"), QStringLiteral("Connecting to interface")));
    repaintNow();
}

void TFormOnLine::setLabel(const QString& text)
{
    Label1->setText(text);
}

void TFormOnLine::repaintNow()
{
    // The namespace is needed: the bare name would find this member, which takes no argument.
    vaskor::repaintNow(this);
}

}  // namespace vaskor
