// The simulator's installation file (JSON): the input is the file.
// - A file is taken whole or not at all: a refused file adds no node and
//   says why; an accepted one has every node it lists under its number.
// - No number, however large or odd, is converted out of its range.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "fuzz/FuzzSupport.h"
#include "sim/Simulator.h"

using namespace vaskor;

namespace {

// A node or group number as the file gives it (1 when it gives none).
int numberOf(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return int(v.toString().trimmed().toLongLong(nullptr, 0));
    return v.isUndefined() ? 1 : v.toInt();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    sim::Simulator sim;
    QString error;
    const bool loaded = sim.loadJsonText(json, &error);
    const QJsonArray nodes = QJsonDocument::fromJson(json).object().value(QLatin1String("nodes")).toArray();
    for (const QJsonValue& v : nodes) {
        const QJsonObject o = v.toObject();
        const int node = numberOf(o, "node"), group = numberOf(o, "group");
        if (loaded)
            FUZZ_CHECK(sim.hasNode(node, group));
        else if (node >= 1 && node <= 255 && group >= 1 && group <= 255)
            FUZZ_CHECK(!sim.hasNode(node, group));
    }
    FUZZ_CHECK(loaded || !error.isEmpty());
    return 0;
}
