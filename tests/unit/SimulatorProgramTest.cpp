// The vaskor-sim program as a process: its options, what it prints, its
// installation file and its demo installation.

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "core/Link.h"
#include "support/SimFixture.h"
#include "support/TempFiles.h"

// posix_spawn takes the environment as an argument, so the child is handed the test's own through
// this.
extern char** environ;

namespace vaskor {
namespace {

QByteArray hex(const char* text)
{
    return test::hexBytes(text);
}

// Runs vaskor-sim with args and reads the lines it prints first.
class SimProcess {
public:
    // Starts the program with its standard output tied to a pipe. A failed pipe or spawn leaves
    // pid_ at -1; line() then returns an empty string and stop() returns -1.
    explicit SimProcess(std::vector<std::string> args)
    {
        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), VASKOR_SIM_PROGRAM);
        // argv points into the strings of args, so args must not change between here and the
        // spawn.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, VASKOR_SIM_PROGRAM, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The parent's write end is closed by now; while it stayed open, line() would see no end
        // of output after the child exits.
        out_ = out[0];
    }
    ~SimProcess()
    {
        stop();
        if (out_ >= 0)
            ::close(out_);
    }
    // The next line printed, empty after two seconds of nothing or at the end.
    std::string line()
    {
        std::string s;
        char c;
        // The two seconds count for each byte, not for the whole line. Text read before a timeout
        // or the end comes back without its newline.
        while (true) {
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0 || ::read(out_, &c, 1) != 1)
                return s;
            if (c == '\n')
                return s;
            s += c;
        }
    }
    // Asks it to end; answers its exit status.
    int stop()
    {
        // stop() and wait() both set pid_ to -1, so the destructor's stop() neither signals nor
        // reaps a process a second time.
        if (pid_ <= 0)
            return -1;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        // A process ended by the signal itself gives -1, so a status of 0 means the program caught
        // SIGTERM and exited on its own.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Sends no signal and blocks until the program ends, so it suits only runs that are expected
    // to give up by themselves.
    int wait()
    {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// The result of the wait is dropped: when fewer than count bytes come in two seconds, the caller's
// comparison fails instead.
QByteArray exchange(LinkDevice& link, const QByteArray& out, int count)
{
    link.write(out);
    link.waitForBytes(count, LinkDevice::Clock::now() + std::chrono::seconds(2));
    return link.read(count);
}

TEST(SimulatorProgram, ServesTheDemoInstallationOverTcpAndPty)
{
    SimProcess p({"--tcp", "0", "--pty"});
    const std::string tcp = p.line();
    const std::string pty = p.line();
    // rfind with position 0 looks only at the start of the string, so this is a prefix test.
    ASSERT_EQ(tcp.rfind("tcp: ", 0), 0u) << tcp;
    ASSERT_EQ(pty.rfind("pty: ", 0), 0u) << pty;

    int error = 0;
    // Port 0 lets the system choose, so the real port is known only from the printed line, after
    // the five characters of "tcp: ".
    auto link = TcpLink::connect(QStringLiteral("127.0.0.1"), quint16(std::stoi(tcp.substr(5))), 2000, error);
    ASSERT_TRUE(link);
    // The answer has 13 bytes; the hardware type is in bytes 3 and 4, high byte first, here 24 30.
    EXPECT_EQ(exchange(*link, hex("AA 10 40 50 A5"), 13).left(5), hex("AA 10 41 24 30"));
    // The relay 1.0.2.3 and the button of group 1, the blank node of group 2.
    EXPECT_EQ(exchange(*link, hex("10 50 F0 F0 FF FF 00 01 FF FF FF FF"), 24).toHex(' ').toUpper(),
              QByteArray("10 51 03 01 30 00 01 00 02 03 01 00 10 51 05 01 30 00 01 00 01 02 01 00"));
    // Node 7 of group 2 has no firmware, so the firmware request brings the error frame 1F 11
    // instead of 10 61.
    EXPECT_EQ(exchange(*link, hex("10 60 F0 F0 FF FF 07 02 FF FF FF FF"), 12).left(5), hex("1F 11 07 02 03"));
    link->close();

    auto serial = SerialLink::open(QString::fromStdString(pty.substr(5)));
    ASSERT_TRUE(serial);
    EXPECT_EQ(exchange(*serial, hex("10 40 F0 F0 FF FF 03 01 FF FF FF FF"), 12).left(4), hex("10 41 03 01"));
    serial->close();
    EXPECT_EQ(p.stop(), 0);
}

TEST(SimulatorProgram, LoadsItsInstallationFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bus.json"));
    test::writeFile(path, R"({"interface": {"hardwareType": "0x2410"},
                              "nodes": [{"node": 9, "group": 4, "serial": "0x11223344"}]})");
    SimProcess p({"--config", path.toStdString()});
    const std::string tcp = p.line();  // TCP on a free port without an option
    ASSERT_EQ(tcp.rfind("tcp: ", 0), 0u) << tcp;
    int error = 0;
    auto link = TcpLink::connect(QStringLiteral("127.0.0.1"), quint16(std::stoi(tcp.substr(5))), 2000, error);
    ASSERT_TRUE(link);
    EXPECT_EQ(exchange(*link, hex("AA 10 40 50 A5"), 13).left(5), hex("AA 10 41 24 10"));
    // Bytes 8 to 11 carry the serial number from the file, high byte first.
    EXPECT_EQ(exchange(*link, hex("10 40 F0 F0 FF FF 09 04 FF FF FF FF"), 12).mid(8), hex("11 22 33 44"));
}

TEST(SimulatorProgram, RefusesABadInstallationFileAndBadOptions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.json"));
    test::writeFile(path, R"({"nodes": [{"node": 0}]})");
    // Status 1 stands for an installation that can't be loaded, 2 for a faulty command line. The
    // process object lives until the end of the statement.
    EXPECT_EQ(SimProcess({"--config", path.toStdString()}).wait(), 1);
    EXPECT_EQ(SimProcess({"--config", dir.filePath(QStringLiteral("missing.json")).toStdString()}).wait(), 1);
    EXPECT_EQ(SimProcess({"--tcp", "port"}).wait(), 2);
    EXPECT_EQ(SimProcess({"--frobnicate"}).wait(), 2);
}

TEST(SimulatorProgram, DemoPressesTheDoorButtonWhenAsked)
{
    SimProcess p({"--presses"});
    const std::string tcp = p.line();
    ASSERT_EQ(tcp.rfind("tcp: ", 0), 0u) << tcp;
    int error = 0;
    auto link = TcpLink::connect(QStringLiteral("127.0.0.1"), quint16(std::stoi(tcp.substr(5))), 2000, error);
    ASSERT_TRUE(link);
    // Nothing is written to the link first: the twelve bytes are a frame the demo's button, node 5
    // of group 1, sends unasked.
    ASSERT_TRUE(link->waitForBytes(12, LinkDevice::Clock::now() + std::chrono::seconds(3)));
    EXPECT_EQ(link->read(12), hex("30 10 05 01 FF FF 01 FF FF FF FF FF"));
}

}  // namespace
}  // namespace vaskor
