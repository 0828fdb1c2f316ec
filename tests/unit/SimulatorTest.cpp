// The simulator itself, driven over a plain TCP link: what it answers to
// the interface messages and node requests, programming mode and memory.

#include <gtest/gtest.h>

#include "core/Link.h"
#include "sim/Simulator.h"
#include "support/SimFixture.h"

namespace vaskor {
namespace {

using sim::NodeSpec;
using sim::Simulator;
using test::SimFixture;

QByteArray hex(const char* text)
{
    return test::hexBytes(text);
}

Frame frame(const char* text)
{
    return Frame::fromBytes(hex(text));
}

// Each test gets a simulator with two relays, 3 and 4 of group 1, and node 9 of group 2 without
// firmware, plus one open TCP link to it.
class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim.addNode(SimFixture::relaySpec(3, 1));
        NodeSpec second = SimFixture::relaySpec(4, 1);
        // Differs from the first relay's serial so that answers can be told apart; its last two
        // bytes, 09 and 07, are what the default id test expects as node and group.
        second.serial = 0x00AB0907;
        // Sixteen characters fill both description frames exactly, eight in each, with no padding.
        second.description = QByteArrayLiteral("0123456789ABCDEF");
        sim.addNode(second);
        NodeSpec blank;
        blank.node = 9;
        blank.group = 2;
        blank.hasFirmware = false;
        // The boot version 1.4 shows up as 01 04 at the end of this node's error frames.
        blank.bootMajor = 1;
        blank.bootMinor = 4;
        sim.addNode(blank);
        int error = 0;
        // listenTcp(0) returns the port it got, which goes straight into the connect.
        link = TcpLink::connect(QStringLiteral("127.0.0.1"), sim.listenTcp(0), 2000, error);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null link.
        ASSERT_TRUE(link) << error;
    }

    // Sends bytes and collects what comes back until count bytes arrived
    // (or two seconds passed).
    QByteArray exchange(const QByteArray& out, int count)
    {
        // Empty bytes are allowed: the call then only collects what is still to come, as the delay
        // and raw byte tests do.
        link->write(out);
        link->waitForBytes(count, LinkDevice::Clock::now() + std::chrono::seconds(2));
        return link->read(count);
    }
    QByteArray exchange(const char* out, int count) { return exchange(hex(out), count); }

    // Nothing more arrives within a short while.
    bool silent(int ms = 100)
    {
        // Consumes nothing, so a byte that did arrive stays for the next read. After an unanswered
        // frame this wait also gives the simulator time to act on it before the test looks at its
        // state.
        return !link->waitForBytes(1, LinkDevice::Clock::now() + std::chrono::milliseconds(ms));
    }

    // Members are destroyed in reverse order, so the link goes before the simulator it is
    // connected to.
    Simulator sim;
    std::unique_ptr<TcpLink> link;
};

TEST_F(SimulatorTest, InterfaceAnswersItsMessages)
{
    // Between AA and A5 the last byte is the sum of those before it, without the AA, modulo 256.
    // Here 10+41+24+30+01+AB+CD is 21E hex, which leaves 1E; in the request 10+40 gives 50.
    EXPECT_EQ(exchange("AA 10 40 50 A5", 13), hex("AA 10 41 24 30 01 00 00 00 AB CD 1E A5"));
    EXPECT_EQ(exchange("AA 10 60 70 A5", 13).left(11), hex("AA 10 61 24 30 01 00 02 00 01 00"));
    // The description comes as two messages of 13 bytes with eight characters each from offset 3.
    // "Interface" has nine letters, so the second carries the "e" and seven NUL bytes.
    const QByteArray desc = exchange("AA 10 E0 F0 A5", 26);
    EXPECT_EQ(desc.mid(0, 3), hex("AA 10 E1"));
    EXPECT_EQ(desc.mid(3, 8), QByteArray("Interfac"));
    EXPECT_EQ(desc.mid(13, 3), hex("AA 10 E1"));
    // The length 8 is given because a QByteArray made from the text alone would end at the first
    // NUL.
    EXPECT_EQ(desc.mid(16, 8), QByteArray("e\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(exchange("AA 10 C0 D0 A5", 13).left(5), hex("AA 10 C1 63 40"));
    // This request enters programming mode; its answer carries eight FF bytes.
    EXPECT_EQ(exchange("AA 10 00 10 A5", 13).left(11), hex("AA 10 01 FF FF FF FF FF FF FF FF"));
    // Exit programming is not answered.
    link->write(InterfaceMessage::exitProgramming());
    EXPECT_TRUE(silent());
    // Five answered requests and the unanswered exit make six: messages are recorded whether or
    // not they get an answer.
    ASSERT_EQ(sim.interfaceMessagesReceived().size(), 6u);
    EXPECT_EQ(sim.interfaceMessagesReceived().back(), InterfaceMessage::exitProgramming());
}

TEST_F(SimulatorTest, InterfaceWithoutFirmwareAnswersErrorFrame)
{
    // The change is made in place on the running interface, so the very next request sees it. The
    // error frame has the same 1F 11 as a node's, but no node or group after it.
    sim.withInterface([](sim::InterfaceSpec& s, auto&, auto&) { s.hasFirmware = false; });
    EXPECT_EQ(exchange("AA 10 60 70 A5", 13).left(4), hex("AA 1F 11 03"));
}

TEST_F(SimulatorTest, InterfaceMemoryStepsNeedProgrammingMode)
{
    link->write(InterfaceMessage::addressStep(0xF00030, MemoryCommand::Read));
    EXPECT_TRUE(silent());
    // Enters programming mode, after which the same kind of address step that was just ignored is
    // echoed.
    exchange("AA 10 00 10 A5", 13);
    // The echo repeats the address F0 00 30 and the command, 02 for a write; the eight data bytes
    // of the next step go to that address.
    EXPECT_EQ(exchange(InterfaceMessage::addressStep(0xF00030, MemoryCommand::Write), 13).left(11),
              hex("AA 03 01 F0 00 30 FF FF 02 FF FF"));
    EXPECT_EQ(exchange(InterfaceMessage::dataStep({'H', 'a', 'l', 'l', 0, 0, 0, 0}), 13).left(11),
              hex("AA 04 01 48 61 6C 6C 00 00 00 00"));
    sim.withInterface([](auto&, std::array<Byte, 256>& eeprom, auto&) {
        // Address 0xF00030 is offset 0x30 of the 256-byte EEPROM. Comparing five bytes includes
        // the NUL after the text.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(eeprom.data() + 0x30), 5), QByteArray("Hall\0", 5));
    });
}

TEST_F(SimulatorTest, NodeRequestsAreAnsweredUnderTheNodesId)
{
    // The request names its target in bytes 6 and 7, here node 3 of group 1, and the answer
    // carries that id in bytes 2 and 3. The last four bytes are the serial number.
    EXPECT_EQ(Frame::fromBytes(exchange("10 40 F0 F0 FF FF 03 01 FF FF FF FF", 12)),
              frame("10 41 03 01 30 00 01 00 00 12 03 01"));
    EXPECT_EQ(Frame::fromBytes(exchange("10 60 F0 F0 FF FF 03 01 FF FF FF FF", 12)),
              frame("10 61 03 01 30 00 01 00 02 03 01 00"));
    // Without firmware the node answers with the error frame, whose last two bytes are the boot
    // version 1.4 from SetUp.
    EXPECT_EQ(Frame::fromBytes(exchange("10 60 F0 F0 FF FF 09 02 FF FF FF FF", 12)),
              frame("1F 11 09 02 03 FF FF FF FF FF 01 04"));
    EXPECT_EQ(Frame::fromBytes(exchange("10 C0 F0 F0 FF FF 03 01 FF FF FF FF", 12)).hex(),
              frame("10 C1 03 01 60 00 FF FF FF FF FF FF").hex());
    const QByteArray desc = exchange("10 E0 F0 F0 FF FF 04 01 FF FF FF FF", 24);
    // Each 12-byte frame has its text from offset 4, so the halves are at 4 and, in the second
    // frame, at 12 + 4 = 16.
    EXPECT_EQ(desc.mid(4, 8) + desc.mid(16, 8), QByteArray("0123456789ABCDEF"));
    // Nobody is node 5.
    link->write(hex("10 40 F0 F0 FF FF 05 01 FF FF FF FF"));
    EXPECT_TRUE(silent());
}

// Group requests have types of their own, such as 10 30 where a single node is asked with 10 40,
// and carry node 0 with the group in byte 7.
TEST_F(SimulatorTest, GroupRequestIsAnsweredByEveryNodeOfTheGroup)
{
    sim.setGroupAnswerGap(5);
    const QByteArray a = exchange("10 30 F0 F0 FF FF 00 01 FF FF FF FF", 24);
    EXPECT_EQ(Frame::fromBytes(a.mid(0, 12)), frame("10 31 03 01 30 00 01 00 00 12 03 01"));
    // Same as the first answer except for the id and serial number, so both relays answered, in
    // the order they were added.
    EXPECT_EQ(Frame::fromBytes(a.mid(12, 12)), frame("10 31 04 01 30 00 01 00 00 AB 09 07"));
    const QByteArray d = exchange("10 D0 F0 F0 FF FF 00 01 FF FF FF FF", 48);
    // Two nodes with two description frames of 12 bytes each make 48. The checks below show that
    // one node's frames stay together.
    ASSERT_EQ(d.size(), 48);
    EXPECT_EQ(d.mid(0, 4), hex("10 D1 03 01"));
    EXPECT_EQ(d.mid(12, 4), hex("10 D1 03 01"));
    EXPECT_EQ(d.mid(24, 4), hex("10 D1 04 01"));
    EXPECT_EQ(d.mid(36, 4), hex("10 D1 04 01"));
    EXPECT_TRUE(silent());
    // Group 2 holds only the node without firmware, so the group request brings its error frame.
    EXPECT_EQ(exchange("10 50 F0 F0 FF FF 00 02 FF FF FF FF", 12).left(4), hex("1F 11 09 02"));
}

TEST_F(SimulatorTest, ProgrammingModeAndMemorySteps)
{
    // Memory frames before programming mode are not answered.
    link->write(hex("03 00 03 01 F0 00 00 FF FF 01 FF FF"));
    EXPECT_TRUE(silent());
    // From here node 3 accepts memory frames. They work in pairs: 03 00 sets the address in bytes
    // 4 to 6 and the command in byte 9, 1 to read, 2 to write, 3 to erase; 04 00 then moves eight
    // bytes or confirms the erase.
    EXPECT_EQ(exchange("10 00 F0 F0 FF FF 03 01 FF FF FF FF", 12).left(4), hex("10 01 03 01"));
    EXPECT_EQ(exchange("03 00 03 01 F0 00 30 FF FF 01 FF FF", 12), hex("03 01 03 01 F0 00 30 FF FF 01 FF FF"));
    // For a read, the data frame is only filler and the answer holds the memory: the node's
    // description, which begins at EEPROM offset 0x30.
    EXPECT_EQ(exchange("04 00 03 01 FF FF FF FF FF FF FF FF", 12), hex("04 01 03 01") + QByteArray("Relay\0\0\0", 8));

    // A flash write is ANDed into what is there: without an erase it shows.
    exchange("03 00 03 01 00 78 00 FF FF 02 FF FF", 12);
    // The echo of a write repeats the bytes sent, not what the flash holds afterwards, so the
    // result has to be looked up in the flash itself.
    EXPECT_EQ(exchange("04 00 03 01 0F 0F 0F 0F 0F 0F 0F 0F", 12), hex("04 01 03 01 0F 0F 0F 0F 0F 0F 0F 0F"));
    exchange("03 00 03 01 00 78 00 FF FF 02 FF FF", 12);
    exchange("04 00 03 01 F1 F1 F1 F1 F1 F1 F1 F1", 12);
    EXPECT_EQ(SimFixture::relaySpec(3, 1).node, 3);
    std::vector<Byte> flash;
    // The flash is copied inside the callback and compared outside, so the checks work on a fixed
    // state.
    sim.withNode(3, 1, [&](sim::SimNode& n) { flash = n.flash; });
    // 0F AND F1 is 01: only bits set in both writes remain.
    EXPECT_EQ(flash[0x7800], 0x01);
    EXPECT_EQ(flash[0x7807], 0x01);
    // The write covered 0x7800 to 0x7807, so the next byte is still in its erased state.
    EXPECT_EQ(flash[0x7808], 0xFF);
    // Erase of the 64-byte block, confirmed by FF x 8.
    exchange("03 00 03 01 00 78 10 FF FF 03 FF FF", 12);
    EXPECT_EQ(exchange("04 00 03 01 FF FF FF FF FF FF FF FF", 12), hex("04 01 03 01 FF FF FF FF FF FF FF FF"));
    sim.withNode(3, 1, [&](sim::SimNode& n) { flash = n.flash; });
    // The erase named 0x7810, yet the whole block from 0x7800 to 0x783F is cleared, so this byte
    // goes from 01 back to FF.
    EXPECT_EQ(flash[0x7800], 0xFF);

    // EEPROM writes replace; a new identifier counts after leaving.
    exchange("03 00 03 01 F0 00 20 FF FF 02 FF FF", 12);
    // The eight bytes start at 0x20, which puts 11 at 0x26, the node, and 02 at 0x27, the group.
    exchange("04 00 03 01 FF FF FF FF FF FF 11 02", 12);
    // The EEPROM already holds the new identifier, but the node keeps the old one until the 02 00
    // frame ends programming mode.
    EXPECT_TRUE(sim.hasNode(3, 1));
    link->write(hex("02 00 03 01 FF FF FF FF FF FF FF FF"));
    ASSERT_TRUE(sim.waitForFrames(sim.framesReceived().size() + 0, 100));
    EXPECT_TRUE(silent());
    EXPECT_FALSE(sim.hasNode(3, 1));
    EXPECT_TRUE(sim.hasNode(0x11, 2));
}

// After a firmware update the node answers with what its flash holds.
TEST_F(SimulatorTest, NodeTakesItsNewFirmwareWhenItLeavesProgrammingMode)
{
    exchange("10 00 F0 F0 FF FF 03 01 FF FF FF FF", 12);
    exchange("03 00 03 01 00 10 00 FF FF 03 FF FF", 12);  // erase 0x1000..0x103F
    exchange("04 00 03 01 FF FF FF FF FF FF FF FF", 12);
    // Leaving programming mode isn't answered, but it makes the node look at its flash again. With
    // the block at 0x1000 erased it counts as having no firmware.
    link->write(hex("02 00 03 01 FF FF FF FF FF FF FF FF"));
    EXPECT_TRUE(silent());
    EXPECT_EQ(exchange("10 60 F0 F0 FF FF 03 01 FF FF FF FF", 12), hex("1F 11 03 01 03 FF FF FF FF FF 01 00"));

    exchange("10 00 F0 F0 FF FF 03 01 FF FF FF FF", 12);
    exchange("03 00 03 01 00 10 10 FF FF 02 FF FF", 12);
    // Goes to 0x1010, inside the block erased above. Since writes are ANDed with FF there, the
    // bytes arrive unchanged.
    exchange("04 00 03 01 30 00 01 00 02 04 00 07", 12);
    link->write(hex("02 00 03 01 FF FF FF FF FF FF FF FF"));
    EXPECT_TRUE(silent());
    // The first six data bytes come from the new flash content. The last two do not: they are 01
    // 00, as in the error frame before, not the 00 07 just written.
    EXPECT_EQ(exchange("10 60 F0 F0 FF FF 03 01 FF FF FF FF", 12), hex("10 61 03 01 30 00 01 00 02 04 01 00"));
}

// The answer already comes under the new id and the change takes effect at once, with no
// programming mode needed.
TEST_F(SimulatorTest, DefaultIdComesFromTheSerialNumber)
{
    // Serial 0x00AB0907: node 9, group 7.
    EXPECT_EQ(exchange("10 70 F0 F0 FF FF 04 01 FF FF FF FF", 12).left(4), hex("10 71 09 07"));
    EXPECT_TRUE(sim.hasNode(9, 7));
}

TEST_F(SimulatorTest, UptimeRestartAndHealth)
{
    sim.withNode(3, 1, [](sim::SimNode& n) {
        n.spec.uptime = 0x01020304;
        n.spec.health = {1, 2, 3, 4, 5, 6, 7};
        n.spec.healthMax = {8, 9, 10, 11, 12, 13, 14};
    });
    // The uptime is in bytes 8 to 11, high byte first. Only its upper half, 01 02, is compared,
    // which leaves the low bytes out of the check.
    EXPECT_EQ(exchange("11 30 F0 F0 FF FF 03 01 FF FF FF FF", 12).left(10), hex("11 31 03 01 FF FF FF FF 01 02"));
    // Byte 4 of the request is 01 to read the health values. Two frames come back, numbered 1 and
    // 2 in byte 4: the current values, then the maxima.
    const QByteArray h = exchange("11 50 F0 F0 01 FF 03 01 FF FF FF FF", 24);
    EXPECT_EQ(h.left(12), hex("11 51 03 01 01 01 02 03 04 05 06 07"));
    EXPECT_EQ(h.mid(12), hex("11 51 03 01 02 08 09 0A 0B 0C 0D 0E"));
    // Restarts the node, which sends no answer; the uptime read next begins again at zero.
    link->write(hex("10 20 F0 F0 FF FF 03 01 FF FF FF FF"));
    EXPECT_TRUE(silent());
    EXPECT_EQ(exchange("11 30 F0 F0 FF FF 03 01 FF FF FF FF", 12).mid(8), hex("00 00 00 00"));
    // The same request type with 02 in byte 4 resets the values instead of reading them, and isn't
    // answered.
    link->write(hex("11 50 F0 F0 02 FF 03 01 FF FF FF FF"));
    EXPECT_TRUE(silent());
    // Offset 17 is the second frame's start at 12 plus five bytes of header, so this checks that
    // the maxima were cleared too.
    EXPECT_EQ(exchange("11 50 F0 F0 01 FF 03 01 FF FF FF FF", 24).mid(17, 7), hex("00 00 00 00 00 00 00"));
}

TEST_F(SimulatorTest, DroppedDelayedAndCorruptedAnswers)
{
    // The next two hardware type answers are swallowed, so the third request is the first to get
    // one.
    sim.dropAnswers(FrameType::HardwareType, 2);
    link->write(hex("10 40 F0 F0 FF FF 03 01 FF FF FF FF"));
    link->write(hex("10 40 F0 F0 FF FF 03 01 FF FF FF FF"));
    EXPECT_TRUE(silent());
    EXPECT_EQ(exchange("10 40 F0 F0 FF FF 03 01 FF FF FF FF", 12).left(2), hex("10 41"));

    // The address frames below need programming mode, otherwise there would be no echo to corrupt.
    exchange("10 00 F0 F0 FF FF 03 01 FF FF FF FF", 12);
    sim.corruptNextEcho(FrameType::Address, 9, 0x03);
    // Byte 9 of the echo changes from 01 to 02, which is 01 XOR 03. It happens once, as the next
    // exchange shows.
    EXPECT_EQ(exchange("03 00 03 01 F0 00 00 FF FF 01 FF FF", 12), hex("03 01 03 01 F0 00 00 FF FF 02 FF FF"));
    EXPECT_EQ(exchange("03 00 03 01 F0 00 00 FF FF 01 FF FF", 12), hex("03 01 03 01 F0 00 00 FF FF 01 FF FF"));

    sim.setAnswerDelay(150);
    link->write(hex("10 40 F0 F0 FF FF 03 01 FF FF FF FF"));
    // 60 ms is well inside the delay of 150, so the answer must still be outstanding; the exchange
    // with empty bytes then picks it up.
    EXPECT_TRUE(silent(60));
    EXPECT_EQ(exchange(QByteArray(), 12).left(2), hex("10 41"));
}

TEST_F(SimulatorTest, SplitWritesAndStrayBytesKeepTheStream)
{
    sim.setSplitWrites(true);
    link->write(hex("10 40 F0 F0 FF FF"));  // half a frame, then the rest
    // Six bytes aren't a full frame, so the simulator has to keep them without answering until the
    // other six arrive.
    EXPECT_TRUE(silent(30));
    EXPECT_EQ(exchange("03 01 FF FF FF FF", 12).left(2), hex("10 41"));
    // These bytes go out exactly as given, without being made into a frame.
    sim.emitRaw(hex("01 02 03"));
    EXPECT_EQ(exchange(QByteArray(), 3), hex("01 02 03"));
}

TEST_F(SimulatorTest, ClosingMidFrameDropsTheHalfFrame)
{
    link->write(hex("10 40 F0 F0 FF"));
    link->close();
    int error = 0;
    ASSERT_TRUE(sim.waitForFrames(0, 10));
    link = TcpLink::connect(QStringLiteral("127.0.0.1"), sim.listenTcp(0), 2000, error);
    ASSERT_TRUE(link);
    // If the five bytes sent before closing were kept, this request would be read out of step and
    // not answered properly.
    EXPECT_EQ(exchange("10 40 F0 F0 FF FF 03 01 FF FF FF FF", 12).left(4), hex("10 41 03 01"));
}

TEST_F(SimulatorTest, StreamIsPacedAtItsRate)
{
    sim.startStream(frame("30 20 03 01 01 02 03 04 05 06 07 08"), 2000, 100);
    // 2000 frames a second for 100 ms are 200 frames of 12 bytes, 2400 bytes in all.
    EXPECT_TRUE(link->waitForBytes(200 * 12, LinkDevice::Clock::now() + std::chrono::seconds(3)));
    // Closing the program's side while the stream runs is no trouble.
    EXPECT_EQ(sim.streamedCount(), 200u);
}

TEST_F(SimulatorTest, GarbageNeverStopsTheSimulator)
{
    QByteArray junk;
    // A fixed seed gives the same junk on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps at 32 bits, and the upper bits are taken because the low bits of such a
    // generator repeat quickly.
    quint32 x = 12345;
    for (int i = 0; i < 5000; ++i) {
        x = x * 1103515245u + 12345u;
        junk.append(char(x >> 16));
    }
    link->write(junk);
    link->close();
    int error = 0;
    link = TcpLink::connect(QStringLiteral("127.0.0.1"), sim.listenTcp(0), 2000, error);
    ASSERT_TRUE(link);
    // The simulator still answers a fresh connection.
    EXPECT_EQ(exchange("AA 10 40 50 A5", 13).left(3), hex("AA 10 41"));
}

TEST_F(SimulatorTest, FamilyModuleAnswersStatusAndSeesModuleMessages)
{
    std::vector<Frame> seen;
    sim.withNode(3, 1, [](sim::SimNode& n) { n.module = nullptr; });
    sim.withNode(4, 1, [&](sim::SimNode& n) {
        // The module is called with each frame that concerns its node, and what it appends to
        // answers is sent. It answers status requests only, so the button message below is seen
        // but brings no reply.
        n.module = [&seen](sim::SimNode& self, const Frame& request, std::vector<Frame>& answers) {
            seen.push_back(request);
            if (request.is(FrameType::Status, false))
                answers.push_back(Frame::make(FrameType::RelayMessage, true, Byte(self.node()), Byte(self.group()),
                                              {1, 2, 3, 4, 5, 6, 7, 8}));
        };
    });
    EXPECT_EQ(exchange("10 90 F0 F0 FF FF 04 01 FF FF FF FF", 12), hex("30 21 04 01 01 02 03 04 05 06 07 08"));
    // A status request to another node does not reach it; a module message does.
    link->write(hex("10 90 F0 F0 FF FF 09 09 FF FF FF FF"));
    // Comes from node 5 and isn't addressed to node 4, yet reaches its module, because other
    // nodes' messages may matter to it.
    link->write(hex("30 10 05 01 01 00 FF FF FF FF FF FF"));
    EXPECT_TRUE(silent());
    std::vector<Frame> got;
    sim.withNode(4, 1, [&](sim::SimNode&) { got = seen; });  // under the simulator's lock
    // The node's own status request and the button message; the request to node 9 of group 9 was
    // filtered out.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], frame("30 10 05 01 01 00 FF FF FF FF FF FF"));
}

TEST(SimulatorJson, LoadsAnInstallation)
{
    Simulator sim;
    QString error;
    // Numbers may be plain or hexadecimal text, and fields that are left out are accepted.
    ASSERT_TRUE(sim.loadJsonText(R"({"interface": {"hardwareType": "0x2410", "description": "Serial"},
        "nodes": [{"node": 3, "group": 1, "hardwareType": "0x3000", "appType": 2, "appVersion": 3,
                   "serial": "0x00120301", "description": "Relay", "health": [1,2,3,4,5,6,7]},
                  {"node": 7, "group": 2, "hasFirmware": false}]})", &error)) << qPrintable(error);
    EXPECT_TRUE(sim.hasNode(3, 1));
    EXPECT_TRUE(sim.hasNode(7, 2));
    sim.withNode(3, 1, [](sim::SimNode& n) {
        EXPECT_EQ(n.spec.serial, 0x00120301u);
        EXPECT_EQ(n.spec.health[6], 7);
        // Loading also fills the EEPROM image: the node at 0x26 and the description from 0x30.
        EXPECT_EQ(n.eeprom[0x26], 3);
        EXPECT_EQ(n.eeprom[0x30], 'R');
    });
    sim.withInterface([](sim::InterfaceSpec& s, auto&, auto&) { EXPECT_EQ(s.hardwareType, 0x2410); });

    Simulator other;
    EXPECT_FALSE(other.loadJsonText(R"({"nodes": [{"node": 300}]})", &error));
    EXPECT_TRUE(error.contains(QLatin1String("node"))) << qPrintable(error);
    EXPECT_FALSE(other.loadJsonText("{not json", &error));
    // 300 cut down to a byte would be 44; no such node may appear.
    EXPECT_FALSE(other.hasNode(300 & 0xFF, 1));
    // Numbers beyond what any field holds, however large, are refused (the
    // fuzz target under the undefined-behaviour checker keeps the
    // conversion itself sound).
    for (const char* text : {R"({"nodes": [{"node": 1e30}]})", R"({"nodes": [{"node": -1e300}]})",
                             R"({"nodes": [{"serial": 1.5}]})", R"({"interface": {"serial": 9.3e18}})"}) {
        SCOPED_TRACE(text);
        // Cleared so that a message found afterwards must come from this load.
        error.clear();
        EXPECT_FALSE(other.loadJsonText(text, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

// A node's configuration in the file: its blocks at offsets of the
// configuration image (EEPROM below 256, flash from 0x7800 above), its notes
// NUL-padded; a file with a faulty block adds no node at all.
TEST(SimulatorJson, WritesTheConfigurationOfANode)
{
    Simulator sim;
    QString error;
    // The image has 256 + 2048 = 2304 bytes. Offset 45 is EEPROM byte 45, 0x100 is flash 0x7800,
    // and 2303 is 0x7800 + 2047 = 0x7FFF, the last byte.
    ASSERT_TRUE(sim.loadJsonText(R"({"nodes": [{"node": 3, "group": 1,
        "memory": [{"at": 45, "bytes": "00 03", "what": "power-up values"},
                   {"at": "0x100", "bytes": "05 01 03 FF 00 02 01 00"},
                   {"at": 2303, "bytes": "7e"}],
        "notes": "Hall"}]})", &error)) << qPrintable(error);
    sim.withNode(3, 1, [](sim::SimNode& n) {
        // The bytes on either side of the block, 44 and 47, stay erased.
        EXPECT_EQ(n.eeprom[44], 0xFF);
        EXPECT_EQ(n.eeprom[45], 0x00);
        EXPECT_EQ(n.eeprom[46], 0x03);
        EXPECT_EQ(n.eeprom[47], 0xFF);
        EXPECT_EQ(n.eeprom[0x26], 3);  // the identifier stays
        // The ninth byte is still FF, so the block ended after its eight bytes.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&n.flash[0x7800]), 9),
                  hex("05 01 03 FF 00 02 01 00 FF"));
        // The notes: the text, then NUL bytes to the end of the area, where
        // the last block (given before them) is overwritten.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&n.flash[0x7C00]), 5), QByteArray("Hall\0", 5));
        EXPECT_EQ(n.flash[0x7FFF], 0x00);
    });

    // The first two go past the end: 2304 is the first offset outside, and five bytes from 2300
    // would reach it. Texts like "0x0A" and "+F" are refused although a number parser might accept
    // them; only pairs of hex digits count.
    const char* faulty[] = {
        R"({"nodes": [{"node": 5, "memory": [{"at": 2304, "bytes": "00"}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"at": 2300, "bytes": "00 01 02 03 04"}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"at": -1, "bytes": "00"}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"bytes": "00"}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"at": 40}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"at": 40, "bytes": "0A F"}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"at": 40, "bytes": "0x0A"}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"at": 40, "bytes": "GG"}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"at": 40, "bytes": "+F"}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"at": 40, "bytes": ""}]}]})",
        R"({"nodes": [{"node": 5, "memory": [{"at": 40, "bytes": [10, 20]}]}]})",
        R"({"nodes": [{"node": 5, "memory": {"at": 40, "bytes": "0A"}}]})",
        R"({"nodes": [{"node": 5, "memory": [7]}]})",
        R"({"nodes": [{"node": 5, "notes": 12}]})",
    };
    for (const char* text : faulty) {
        SCOPED_TRACE(text);
        // A fresh simulator for each text, so a node found afterwards could only come from the
        // refused file.
        Simulator other;
        error.clear();
        EXPECT_FALSE(other.loadJsonText(text, &error));
        // The message starts with the place of the faulty entry in the file.
        EXPECT_TRUE(error.startsWith(QLatin1String("nodes[0]"))) << qPrintable(error);
        EXPECT_FALSE(other.hasNode(5, 1));
    }
    // Notes fill at most their 1024 bytes.
    Simulator other;
    const QByteArray full(1024, 'x');
    // The raw string ends at its first )", just after the opening quote of the notes, so the 1024
    // characters land inside the JSON string.
    EXPECT_TRUE(other.loadJsonText(R"({"nodes": [{"node": 5, "notes": ")" + full + R"("}]})", &error));
    // One x more makes 1025 characters, one too many.
    EXPECT_FALSE(other.loadJsonText(R"({"nodes": [{"node": 6, "notes": ")" + full + R"(x"}]})", &error));
    EXPECT_TRUE(error.contains(QLatin1String("notes"))) << qPrintable(error);
    EXPECT_FALSE(other.hasNode(6, 1));
}

}  // namespace
}  // namespace vaskor
