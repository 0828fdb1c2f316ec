#pragma once
// Node memory images for tests, said by what they hold (the node's
// identifier, the settings block, boxes with their enable bits and compare
// flags, the notes) rather than by offsets into their bytes:
//
//   const ConfigBytes image = ConfigImage()
//                                 .node(5, 1)
//                                 .settings({10, 240, 5})
//                                 .boxesOff()
//                                 .box(0, {7, 1, 1, 2, 3, 0, 200, 5}, 0b101)
//                                 .enabled({0})
//                                 .notes("line one\r\nline two");

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <QByteArray>

#include "core/Functions.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/Notes.h"

namespace vaskor::test {

template <class Bytes, class Self> class ImageBuilder {
public:
    // Where the node keeps its identifier and, after it, its settings.
    static constexpr int kIdentifier = 0x26;
    static constexpr int kSettings = 40;

    operator Bytes() const { return bytes_; }
    Bytes bytes() const { return bytes_; }

    // The node's identifier (node, group).
    Self& node(int node, int group) { return at(kIdentifier, {node, group}); }
    // Bytes from offset on.
    Self& at(int offset, std::initializer_list<int> bytes)
    {
        int i = offset;
        for (int b : bytes)
            bytes_[size_t(i++)] = Byte(b);
        return self();
    }
    // Bytes [from, to) set to b.
    Self& fill(int from, int to, Byte b)
    {
        std::fill(bytes_.begin() + from, bytes_.begin() + to, b);
        return self();
    }
    // The bytes before the identifier numbered from first (first, first + 1,
    // ...), so that a test sees each of them kept or written.
    Self& numberedHeader(int first = 0)
    {
        for (int i = 0; i < kIdentifier; ++i)
            bytes_[size_t(i)] = Byte(first + i);
        return self();
    }
    // The settings block from its first byte on.
    Self& settings(std::initializer_list<int> bytes) { return at(kSettings, bytes); }
    // Every byte from the settings block on erased: only the header and the
    // identifier left.
    Self& erasedAfterIdentifier() { return fill(kSettings, int(bytes_.size()), 0xFF); }
    // Every box disabled (the enable bits 0).
    Self& boxesOff() { return fill(layout_.enableBits, layout_.enableBits + layout_.boxes / 8, 0); }
    // Every byte of the compare masks (0: no box compares a data byte,
    // 0x77: each compares all three).
    Self& masks(Byte b) { return fill(layout_.masks, layout_.masks + layout_.boxes / 2, b); }
    // Boxes ks enabled (the others as they were).
    Self& enabled(std::initializer_list<int> ks)
    {
        for (int k : ks)
            box::setEnabled(bytes_.data(), layout_, k, true);
        return self();
    }
    // Box k holds e; with flags, they are its compare flags (bit 2 = data
    // byte 1 .. bit 0 = data byte 3; the nibble's unused top bit stays).
    Self& box(int k, const box::Entry& e, std::optional<Byte> flags = std::nullopt)
    {
        box::setEntry(bytes_.data(), layout_, k, e);
        if (flags)
            box::setCompareFlags(bytes_.data(), layout_, k, *flags);
        return self();
    }
    // The entries of boxes [from, to) empty (0xFF).
    Self& emptyBoxes(int from, int to) { return fill(layout_.table + 8 * from, layout_.table + 8 * to, 0xFF); }
    // One byte of box k (a box::Field).
    Self& boxByte(int k, int field, Byte b)
    {
        bytes_[size_t(layout_.table + 8 * k + field)] = b;
        return self();
    }

protected:
    // Erased (every byte 0xFF), or a copy of an image.
    explicit ImageBuilder(const box::Layout& layout) : layout_(layout) { bytes_.fill(0xFF); }
    ImageBuilder(const box::Layout& layout, const Bytes& from) : bytes_(from), layout_(layout) {}
    Self& self() { return static_cast<Self&>(*this); }

    Bytes bytes_;
    box::Layout layout_;
};

// A configuration image: EEPROM, box table, notes.
class ConfigImage : public ImageBuilder<ConfigBytes, ConfigImage> {
public:
    ConfigImage() : ImageBuilder(box::kConfigImageLayout) {}
    explicit ConfigImage(const ConfigBytes& from) : ImageBuilder(box::kConfigImageLayout, from) {}
    // The notes area: the stored bytes, NUL after them.
    ConfigImage& notes(const QByteArray& stored)
    {
        fill(notes::kConfigImageOffset, kConfigSize, 0);
        std::copy_n(stored.begin(), std::min<qsizetype>(stored.size(), notes::kAreaSize),
                    bytes_.begin() + notes::kConfigImageOffset);
        return *this;
    }
};

// A node's EEPROM image, its box table after the settings.
class EepromImage : public ImageBuilder<EepromBytes, EepromImage> {
public:
    EepromImage() : ImageBuilder(box::kEepromImageLayout) {}
    explicit EepromImage(const EepromBytes& from) : ImageBuilder(box::kEepromImageLayout, from) {}
};

}  // namespace vaskor::test
