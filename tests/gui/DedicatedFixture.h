#pragma once
// The fixture of the dedicated module window tests: a simulated module
// 5,1 of the window's hardware type and firmware, and the window.

#include <QLabel>

#include "RelayFixture.h"
#include "sim/DedicatedModule.h"

namespace vaskor::test {

template <class Window> class DedicatedFixture : public WindowFixture<Window> {
protected:
    using FirmwareWindowFixture::sim;
    using FirmwareWindowFixture::window;

    virtual int hardwareType() const = 0;
    virtual Byte hardwareMinor() const = 0;
    sim::NodeSpec nodeSpec() const override
    {
        return sim::dedicatedNode(kNode, kGroup, hardwareType(), hardwareMinor(), this->appVersion(), 0x00250005,
                                  QByteArrayLiteral("Dedicated"));
    }

    // The window shown, once the simulator holds the program's connection
    // (a frame the module sends before would be lost).
    void open()
    {
        ASSERT_TRUE(waitUntil([&] { return sim.hasClient(); }));
        FirmwareWindowFixture::open();
    }
    template <class T = QWidget> T* child(const QString& name) { return window->template findChild<T*>(name); }
    bool shown(const QString& name) { return child(name)->isVisible(); }
    // The frames the window sent since the last clear, but its status requests.
    std::vector<Frame> windowFrames()
    {
        std::vector<Frame> out;
        for (const Frame& f : sim.framesReceived())
            if (f.type() != FrameType::Status)
                out.push_back(f);
        return out;
    }
};

}  // namespace vaskor::test
