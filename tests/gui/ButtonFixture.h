#pragma once
// The fixture of the button window tests: a simulated button node 5,1 of
// the window's firmware, the window, and the steps the tests share.

#include <QLabel>
#include <QMouseEvent>

#include "RelayFixture.h"
#include "firmware/common/BoxRecords.h"
#include "sim/ButtonModule.h"

namespace vaskor::test {

template <class Window> class ButtonFixture : public WindowFixture<Window> {
protected:
    using Base = WindowFixture<Window>;
    using Base::w;
    using FirmwareWindowFixture::sim;
    using FirmwareWindowFixture::window;

    sim::NodeSpec nodeSpec() const override
    {
        return sim::universalNode(kNode, kGroup, 1, 31, 0x00130501, QByteArrayLiteral("Button"));
    }

    template <class T = QWidget> T* child(const QString& name) { return window->template findChild<T*>(name); }
    bool shown(int image) { return child(QStringLiteral("Image") + QString::number(image))->isVisible(); }

    // Read on the Configure tab.
    void readImage(const QString& answer = QStringLiteral("Configuration has been read."))
    {
        this->frame()->readButton()->click();
        ASSERT_EQ(Dialogs::takeTexts(), QStringList{answer});
    }
    void openAndReadImage(const ConfigBytes& image)
    {
        this->setSimImage(image);
        this->open();
        this->configure();
        readImage();
    }
    // An erased image with a few boxes of the given entries (box k, entry,
    // compare flags), enabled.
    static ConfigBytes imageWith(std::initializer_list<std::tuple<int, box::Entry, Byte>> boxes)
    {
        ConfigImage img = ConfigImage(FirmwareWindowFixture::erasedImage()).boxesOff();
        for (const auto& [k, e, flags] : boxes)
            img.box(k, e, flags).enabled({k});
        return img;
    }

    // An enabled box 6 read, its mark cleared and Save pressed: whether the
    // written image was taken as read (and the list refreshed) when
    // "Configuration has been saved." came.
    bool refreshedBeforeTheSavedMessage()
    {
        openAndReadImage(imageWith({{5, {5, 1, 1, 0xFF, 0, 2, 0x01, 0}, 0x06}}));
        w->ListView1->topLevelItem(5)->setCheckState(0, Qt::Unchecked);
        bool refreshed = false;
        Dialogs::setOnShown([&](const ShownMessage&) { refreshed = this->core().ConfigImage[64] == 0x00; });
        w->saveButton()->click();
        Dialogs::setOnShown({});
        EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
        EXPECT_EQ(this->core().ConfigImage[64], 0x00);
        return refreshed;
    }

    // A mouse button goes down on a widget, then up.
    static void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton b)
    {
        const QPointF at(5, 5);
        QMouseEvent e(type, at, target->mapToGlobal(at), b,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }

    // The simulated presses and direct instructions received since the
    // last clear (not the worker's requests nor the programming frames).
    std::vector<Frame> windowFrames()
    {
        std::vector<Frame> out;
        for (const Frame& f : sim.framesReceived())
            if (f.type() == FrameType::ButtonMessage || f.type() == FrameType::DirectControl)
                out.push_back(f);
        return out;
    }

    // The status and uptime answers stop; frames the test emits alone move
    // the pictures and the uptime label.
    void silenceStatus()
    {
        sim.dropAnswers(FrameType::Status, 1000000);
        sim.dropAnswers(FrameType::Uptime, 1000000);
    }
    // A frame from the node, then an uptime answer with the given seconds
    // that the window shows once it has taken the frame before it.
    void emitThenUptime(const Frame& f, int seconds)
    {
        sim.emitFrame(f);
        sim.emitFrame(Frame::make(FrameType::Uptime, true, kNode, kGroup,
                                  {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, Byte(seconds)}));
        ASSERT_TRUE(waitUntil([&] {
            return child<QLabel>(QStringLiteral("Label9"))->text().endsWith(QStringLiteral("min ") +
                                                                            QString::number(seconds) + QLatin1Char('s'));
        }));
    }
};

inline Frame buttonFrame(Byte d2, Byte d3, Byte d4 = 0xFF, Byte node = kNode, Byte group = kGroup, bool answer = false)
{
    return Frame::make(FrameType::ButtonMessage, answer, node, group, {0xFF, 0xFF, d2, d3, d4, 0xFF, 0xFF, 0xFF});
}

}  // namespace vaskor::test
