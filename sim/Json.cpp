// The installation file of the simulator:
// {
//   "interface": {"hardwareType": "0x2430", "serial": "0x0000ABCD", "description": "Interface", ...},
//   "nodes": [{"node": 3, "group": 1, "hardwareType": "0x3000", "appType": 2, "appVersion": 3,
//              "serial": "0x00120301", "description": "Relay", "hasFirmware": true, ...}]
// }
// Every key is a field of InterfaceSpec or NodeSpec of the same name (the
// family module follows from hardwareType, hwMajor, appType and appVersion;
// sim/installations/every-family.json has a node of every family);
// numbers may be given as JSON numbers or as text ("0x3000", "12").
// Texts are stored byte for byte (Latin-1), health values are arrays of 7.
//
// A node's configuration (NodeSpec::memory) is given as
//   "memory": [{"at": 40, "bytes": "0A F0 05", "what": "minimum, maximum, time"}, ...],
//   "notes": "Hall distribution board."
// "at" is an offset as the configuration image maps the node's memory
// (0..255 EEPROM, 256..2303 the flash at 0x7800), "bytes" the bytes from
// there on in hexadecimal, "what" a free description; the blocks are
// written in their order over what the node starts with (EEPROM and flash
// 0xFF). "notes" fills the 1024 bytes of the notes from 1280 on: the text,
// then NUL bytes. sim/installations/every-version.json configures a node
// of every firmware version this way.

#include <cmath>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "sim/NodeImage.h"
#include "sim/SimulatorImpl.h"

namespace vaskor::sim {

namespace {

struct Reader {
    const QJsonObject& o;
    QString* error;
    QString where;
    bool ok = true;

    void fail(const QString& key, const QString& why)
    {
        if (ok && error)
            *error = QStringLiteral("%1: %2 %3").arg(where, key, why);
        ok = false;
    }

    template <typename T>
    void number(const char* key, T& out, qint64 lo, qint64 hi)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return;
        qint64 x = 0;
        bool good = false;
        if (v.isDouble()) {
            // Converting a number outside the range of qint64 is undefined:
            // such a number is refused before it is converted.
            const double dv = v.toDouble();
            good = std::isfinite(dv) && dv >= -9.2e18 && dv <= 9.2e18;
            if (good) {
                x = qint64(dv);
                good = double(x) == dv;
            }
        } else if (v.isString()) {
            x = v.toString().trimmed().toLongLong(&good, 0);
        }
        if (!good || x < lo || x > hi) {
            fail(QLatin1String(key), QStringLiteral("is not a number from %1 to %2").arg(lo).arg(hi));
            return;
        }
        out = T(x);
    }

    // The value of key when it is given and of the kind asked; undefined
    // when it is not given, and a fault when it is of another kind.
    QJsonValue given(const char* key, bool (QJsonValue::*isKind)() const, const char* kind)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || (v.*isKind)())
            return v;
        fail(QLatin1String(key), QStringLiteral("is not %1").arg(QLatin1String(kind)));
        return QJsonValue(QJsonValue::Undefined);
    }

    void flag(const char* key, bool& out)
    {
        if (const QJsonValue v = given(key, &QJsonValue::isBool, "true or false"); !v.isUndefined())
            out = v.toBool();
    }

    void text(const char* key, QByteArray& out, int maxBytes)
    {
        if (const QJsonValue v = given(key, &QJsonValue::isString, "a text"); !v.isUndefined())
            out = v.toString().toLatin1().left(maxBytes);
    }

    // "memory": blocks of bytes at offsets of the configuration image.
    void memory(const char* key, std::vector<NodeSpec::MemoryBytes>& out)
    {
        const QJsonValue v = given(key, &QJsonValue::isArray, "an array of blocks");
        if (v.isUndefined())
            return;
        const QJsonArray blocks = v.toArray();
        for (qsizetype i = 0; i < blocks.size() && ok; ++i) {
            const QString name = QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i);
            if (!blocks[i].isObject()) {
                fail(name, QStringLiteral("is not an object"));
                return;
            }
            const QJsonObject block = blocks[i].toObject();
            Reader r{block, error, where + QLatin1Char(' ') + name};
            NodeSpec::MemoryBytes m;
            m.offset = -1;
            r.number("at", m.offset, 0, kConfigImageSize - 1);
            if (r.ok && m.offset < 0)
                r.fail(QStringLiteral("at"), QStringLiteral("is missing"));
            if (r.ok)
                m.bytes = r.hexBytes("bytes");
            if (r.ok && m.offset + m.bytes.size() > kConfigImageSize)
                r.fail(QStringLiteral("bytes"), QStringLiteral("reach beyond offset %1").arg(kConfigImageSize - 1));
            ok = ok && r.ok;
            if (ok)
                out.push_back(m);
        }
    }

    // Bytes as two hexadecimal digits each, separated by blanks ("0A F0 05").
    QByteArray hexBytes(const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        QByteArray out;
        bool good = v.isString();
        const QStringList parts = v.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto hexDigit = [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
        };
        for (const QString& part : parts) {
            const bool digits = part.size() == 2 && hexDigit(part[0]) && hexDigit(part[1]);
            good = good && digits;
            out.append(char(part.toUInt(nullptr, 16)));
        }
        if (!good || out.isEmpty()) {
            fail(QLatin1String(key), QStringLiteral("is not a text of hexadecimal bytes (\"0A F0 05\")"));
            return {};
        }
        return out;
    }

    // "notes": the notes area, the text and then NUL bytes.
    void notes(const char* key, std::vector<NodeSpec::MemoryBytes>& out)
    {
        if (o.value(QLatin1String(key)).isUndefined())
            return;
        QByteArray notes;
        text(key, notes, kNotesSize + 1);
        if (ok && notes.size() > kNotesSize)
            fail(QLatin1String(key), QStringLiteral("is longer than %1 bytes").arg(kNotesSize));
        if (ok)
            out.push_back({kNotesOffset, notes.leftJustified(kNotesSize, '\0')});
    }

    void values(const char* key, std::array<Byte, 7>& out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return;
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 7) {
            fail(QLatin1String(key), QStringLiteral("is not an array of 7 numbers"));
            return;
        }
        for (int i = 0; i < 7; ++i) {
            const int x = a[i].toInt(-1);
            if (x < 0 || x > 255) {
                fail(QLatin1String(key), QStringLiteral("holds a value outside 0..255"));
                return;
            }
            out[size_t(i)] = Byte(x);
        }
    }
};

// The keys the interface and a node share (a node's errorCode among them),
// in the order the first fault is reported.
template <class Spec> void readUnit(Reader& r, Spec& s)
{
    r.number("hardwareType", s.hardwareType, 0, 0xFFFF);
    r.number("hwMajor", s.hwMajor, 0, 255);
    r.number("hwMinorRev", s.hwMinorRev, 0, 255);
    r.number("serial", s.serial, 0, 0xFFFFFFFFll);
    r.flag("hasFirmware", s.hasFirmware);
    if constexpr (requires { s.errorCode; })
        r.number("errorCode", s.errorCode, 0, 255);
    r.number("appType", s.appType, 0, 255);
    r.number("appVersion", s.appVersion, 0, 255);
    r.number("bootMajor", s.bootMajor, 0, 255);
    r.number("bootMinor", s.bootMinor, 0, 255);
    r.text("description", s.description, 16);
    r.number("supplyRaw", s.supplyRaw, 0, 0xFFFF);
}

}  // namespace

bool Simulator::loadJson(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    return loadJsonText(f.readAll(), error);
}

bool Simulator::loadJsonText(const QByteArray& json, QString* error)
{
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject root = doc.object();

    InterfaceSpec iface;
    bool haveInterface = false;
    if (root.contains(QLatin1String("interface"))) {
        const QJsonObject o = root.value(QLatin1String("interface")).toObject();
        Reader r{o, error, QStringLiteral("interface")};
        readUnit(r, iface);
        r.flag("silent", iface.silent);
        if (!r.ok)
            return false;
        haveInterface = true;
    }

    std::vector<NodeSpec> specs;
    const QJsonArray nodes = root.value(QLatin1String("nodes")).toArray();
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const QJsonObject o = nodes[i].toObject();
        NodeSpec s;
        Reader r{o, error, QStringLiteral("nodes[%1]").arg(i)};
        r.number("node", s.node, 1, 255);
        r.number("group", s.group, 1, 255);
        readUnit(r, s);
        r.number("uptime", s.uptime, 0, 0xFFFFFFFFll);
        r.values("health", s.health);
        r.values("healthMax", s.healthMax);
        r.number("defaultNode", s.defaultNode, 0, 255);
        r.number("defaultGroup", s.defaultGroup, 0, 255);
        r.memory("memory", s.memory);
        r.notes("notes", s.memory);
        if (!r.ok)
            return false;
        specs.push_back(s);
    }
    if (haveInterface)
        setInterface(iface);
    for (const NodeSpec& s : specs)
        addNode(s);
    return true;
}

}  // namespace vaskor::sim
