// Node memory access: 8-byte steps of an address frame and a data frame,
// each echoed by the node and tried up to ten times.

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Worker.h"

namespace vaskor {

namespace {
QString transmissionError()
{
    return Translate(QStringLiteral("Message"), QStringLiteral("Transmission error."));
}

// Copies eight bytes with no bounds check, so p must have eight readable bytes. The write loops
// keep to this by never starting a step past the image size minus 8.
Data8 slice(const Byte* p)
{
    Data8 d;
    for (int i = 0; i < 8; ++i)
        d[i] = p[i];
    return d;
}
}  // namespace

bool Core::MemoryStep(std::uint32_t address, Byte command, Data8& data)
{
    return MemoryStep(TargetNode, TargetGroup, address, command, data);
}

// Runs the step in two phases: the address frame must be echoed before any data frame goes out. A
// stop request between the phases therefore fails the step with the address accepted and no data
// sent. data changes only when a Read succeeds; Write and Erase leave it as it was.
bool Core::MemoryStep(Byte tn, Byte tg, std::uint32_t address, Byte command, Data8& data)
{
    const Frame addr = addressFrame(tn, tg, address, command);
    // The echo that counts is the address frame itself with the lowest bit of b[1] set.
    Frame echo = addr;
    echo.b[1] |= 1;
    const int rt = settings_.ResponseTimeout;

    // A late echo of an earlier try of the same step counts; anything read
    // before the step began does not.
    quint64 since = rxSequence();
    bool ok = false;
    // No try follows on a link that is gone (the send has tried to bring it
    // back).
    for (int t = 0; t < kTries && !ok && !Worker::currentStopRequested(); ++t) {
        SendFrame(addr);
        ok = PollFrame(1, rt, since, [&](const Frame& f) { return f == echo; });
        if (!ok && !IsConnected())
            break;
    }
    if (!ok)
        return false;

    // Read and Erase take nothing from the caller's data, so kAllFF fills their data frame.
    const Data8 out = command == MemoryCommand::Read || command == MemoryCommand::Erase ? kAllFF : data;
    const Frame df = dataFrame(tn, tg, out);
    const bool compare = command != MemoryCommand::Read;
    // The starting point moves on for the second phase, so that a frame received during the
    // address phase cannot pass as the data answer.
    since = rxSequence();
    ok = false;
    Frame answer;
    for (int t = 0; t < kTries && !ok && !Worker::currentStopRequested(); ++t) {
        SendFrame(df);
        ok = PollFrame(1, rt, since, [&](const Frame& f) {
            if (!f.isFrom(FrameType::Data, true, tn, tg))
                return false;
            // A Write or Erase succeeds only if the node returns the eight bytes that were sent.
            // For a Read the bytes are the result and cannot be known beforehand, so any data
            // answer from this node and group will do.
            if (compare)
                for (int i = 0; i < 8; ++i)
                    if (f.d(i) != out[i])
                        return false;
            answer = f;
            return true;
        });
        if (!ok && !IsConnected())
            break;
    }
    if (!ok)
        return false;
    if (command == MemoryCommand::Read)
        for (int i = 0; i < 8; ++i)
            data[i] = answer.d(i);
    return true;
}

// size must be a multiple of 8, as each step copies eight whole bytes: with 12, the second step
// would fill image[8] to image[15]. If a step fails, the bytes before it are already replaced and
// the image is part new, part old.
bool Core::readImage(Byte* image, int size)
{
    if (!EnterNodeProgramming(TargetNode, TargetGroup))
        return false;
    host_.progressShow(size / 8);
    for (int o = 0; o < size; o += 8) {
        host_.progressStep();
        Data8 d = kAllFF;
        if (!MemoryStep(configOffsetAddress(o), MemoryCommand::Read, d)) {
            failedStep(true);
            return false;
        }
        std::copy(d.begin(), d.end(), image + o);
    }
    host_.progressClose();
    return true;
}

// Callers without a progress display of their own pass false, so that one opened by their caller
// stays open until that caller closes it.
void Core::failedStep(bool progressShown)
{
    if (progressShown)
        host_.progressClose();
    host_.message(transmissionError());
    if (progressShown)
        host_.progressReset();
}

bool Core::ReadNodeEeprom()
{
    return readImage(EepromImage.data(), kEepromSize);
}

bool Core::ReadNodeConfig()
{
    return readImage(ConfigImage.data(), kConfigSize);
}

// Only whole eight-byte steps are sent, so bytes beyond to can be written as well: 0 to 9 writes
// bytes 0 to 15. The buffer must hold the right values there too.
bool Core::WriteNodeEeprom(const EepromBytes& buffer, int from, int to)
{
    if (!EnterNodeProgramming(TargetNode, TargetGroup))
        return false;
    from = std::clamp(from, 0, kEepromSize - 1);
    to = std::clamp(to, 0, kEepromSize - 1);
    host_.progressShow(std::max(0, (to - from) / 8));
    for (int p = from; p < to; p += 8) {
        host_.progressStep();
        // A step never reaches past the last EEPROM byte.
        const int start = std::min(p, kEepromSize - 8);
        Data8 d = slice(buffer.data() + start);
        if (!MemoryStep(configOffsetAddress(start), MemoryCommand::Write, d)) {
            failedStep(true);
            return false;
        }
    }
    host_.progressClose();
    return true;
}

bool Core::ClearNodeEepromRange(int from, int to)
{
    // The range is blanked in a copy; EepromImage itself keeps its old values after the call.
    EepromBytes buffer = EepromImage;
    from = std::clamp(from, 0, kEepromSize - 1);
    to = std::clamp(to, 0, kEepromSize - 1);
    for (int i = from; i <= to; ++i)
        buffer[i] = 0xFF;
    // A step that is not wholly inside the range (an unaligned range) would
    // write the bytes around it from a stale image: those bytes are read
    // from the node first, so that they keep their values.
    bool readFirst = false;
    for (int p = from; p < to; p += 8) {
        const int start = std::min(p, kEepromSize - 8);
        // start has to be worked out just as in WriteNodeEeprom, or the bytes fetched would not be
        // those written later. For 0 to 9 the step at 0 lies inside the range, while the step at 8
        // covers 8 to 15 and needs bytes 10 to 15 from the node.
        if (start >= from && start + 7 <= to)
            continue;
        if (!readFirst) {
            if (!EnterNodeProgramming(TargetNode, TargetGroup))
                return false;
            readFirst = true;
        }
        Data8 d = kAllFF;
        if (!MemoryStep(configOffsetAddress(start), MemoryCommand::Read, d)) {
            host_.message(transmissionError());
            return false;
        }
        for (int i = 0; i < 8; ++i)
            if (start + i < from || start + i > to)
                buffer[start + i] = d[i];
    }
    return WriteNodeEeprom(buffer, from, to);
}

bool Core::WriteNodeConfigRange(int from, int to, bool showProgress)
{
    if (!EnterNodeProgramming(TargetNode, TargetGroup))
        return false;
    // Here to is the first offset not asked for, so it may equal the size itself.
    from = std::clamp(from, 0, kConfigSize);
    to = std::clamp(to, 0, kConfigSize);
    if (showProgress)
        host_.progressShow((to - from) / 8);
    for (int p = from; p < to; p += 8) {
        if (showProgress)
            host_.progressStep();
        FlushInput();
        const int start = std::min(p, kConfigSize - 8);
        Data8 d = slice(EditedConfigImage.data() + start);
        if (!MemoryStep(configOffsetAddress(start), MemoryCommand::Write, d)) {
            failedStep(showProgress);
            return false;
        }
    }
    if (showProgress)
        host_.progressClose();
    return true;
}

// Blanks the range in two ways: below 256 by writing kAllFF eight bytes at a time, from 256 on
// with one Erase for every 64 bytes.
bool Core::EraseNodeConfigRange(int from, int to, bool showProgress)
{
    if (!EnterNodeProgramming(TargetNode, TargetGroup))
        return false;
    from = std::clamp(from, 0, kConfigSize);
    to = std::clamp(to, 0, kConfigSize);
    if (showProgress) {
        int maximum;
        if (from < 256 && to < 256)
            maximum = (to - from) / 8;
        else if (from <= 256 && to >= 256)
            maximum = (256 - from) / 8 + (to - 256) / 64;
        else
            maximum = (to - from) / 64;
        host_.progressShow(maximum);
    }
    for (int p = from; p < to;) {
        if (showProgress)
            host_.progressStep();
        FlushInput();
        Data8 d = kAllFF;
        bool ok;
        if (p < 256) {
            ok = MemoryStep(configOffsetAddress(std::min(p, 248)), MemoryCommand::Write, d);
            p += 8;
        } else {
            ok = MemoryStep(configOffsetAddress(p), MemoryCommand::Erase, d);
            p += 64;
        }
        if (!ok) {
            failedStep(showProgress);
            return false;
        }
    }
    if (showProgress)
        host_.progressClose();
    return true;
}

// Sends only what differs between EditedConfigImage and ConfigImage, so ConfigImage must match the
// node beforehand. The changed 64-byte blocks from 256 on are all erased before the first group is
// written.
bool Core::WriteNodeConfigChanges(int from, int to)
{
    if (!EnterNodeProgramming(TargetNode, TargetGroup))
        return false;
    from = std::clamp(from, 0, kConfigSize);
    to = std::clamp(to, 0, kConfigSize);
    auto differs = [&](int start, int len) {
        for (int i = start; i < start + len && i < kConfigSize; ++i)
            if (EditedConfigImage[i] != ConfigImage[i])
                return true;
        return false;
    };
    int count = 0;
    for (int p = from; p < to;) {
        const int len = p < 256 ? 8 : 64;
        // A changed block counts 9, one erase and up to eight writes. Groups that are to stay 0xFF
        // are not written, so fewer steps than this may follow.
        if (differs(p, len))
            count += len == 8 ? 1 : 9;
        p += len;
    }
    host_.progressShow(count);

    for (int block = std::max(256, from); block < to; block += 64) {
        if (!differs(block, 64))
            continue;
        if (!EraseNodeConfigRange(block, block + 64, false)) {
            host_.progressClose();
            return false;
        }
        host_.progressStep();
        // Recording the erase makes the next loop write each group of the block that is not wholly
        // 0xFF, even one that was equal before; without it those groups would stay blank in the
        // node. If a write fails, a later call still finds them as changed.
        std::fill(ConfigImage.begin() + block, ConfigImage.begin() + std::min(block + 64, kConfigSize), Byte(0xFF));
    }
    for (int p = from; p < to; p += 8) {
        if (!differs(p, 8))
            continue;
        if (!WriteNodeConfigRange(p, p + 8, false)) {
            host_.progressClose();
            return false;
        }
        host_.progressStep();
    }
    host_.progressClose();
    return true;
}

}  // namespace vaskor
