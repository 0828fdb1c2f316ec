// The program's parts include only what their libraries build on: core
// nothing of tools or firmware, tools nothing of firmware, headless code no
// windows, and a firmware family only its own code, the families it names
// in firmware/CMakeLists.txt, core and tools. Every part includes from the
// one source root, so the compiler alone would let a stray include through.
#include <map>
#include <set>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A firmware family's dependencies as its libraries declare them.
struct Family {
    QStringList depends;     // both libraries
    QStringList guiDepends;  // its windows only
};

// "family:dep,dep:guidep" entries separated by blanks.
std::map<QString, Family> declaredFamilies()
{
    std::map<QString, Family> out;
    for (const QString& entry : QStringLiteral(VASKOR_FIRMWARE_COMPONENTS).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(QLatin1Char(':'));
        if (f.size() == 3)
            out[f[0]] = {f[1].split(QLatin1Char(','), Qt::SkipEmptyParts),
                         f[2].split(QLatin1Char(','), Qt::SkipEmptyParts)};
    }
    return out;
}

// The part a source file or include path belongs to: "core", "core/gui",
// "tools", "tools/gui", "firmware/<family>", "firmware/<family>/gui",
// "app"; empty when it is in none of them.
QString partOf(const QString& path)
{
    QStringList dirs = path.split(QLatin1Char('/'));
    dirs.removeLast();
    if (dirs.isEmpty())
        return {};
    const QString top = dirs.first();
    if (top == QLatin1String("core") || top == QLatin1String("tools"))
        return dirs.contains(QLatin1String("gui")) ? top + QLatin1String("/gui") : top;
    if (top == QLatin1String("app") && dirs.size() == 1)
        return top;
    if (top == QLatin1String("firmware") && (dirs.size() == 2 || (dirs.size() == 3 && dirs[2] == QLatin1String("gui"))))
        return dirs.join(QLatin1Char('/'));
    return {};
}

bool isGui(const QString& part)
{
    return part.endsWith(QLatin1String("/gui"));
}

// The firmware family of a part ("firmware/relay/gui": "relay"), or empty.
QString familyOf(const QString& part)
{
    return part.startsWith(QLatin1String("firmware/")) ? part.section(QLatin1Char('/'), 1, 1) : QString();
}

// Whether code of part `from` may include a header of part `to`.
bool mayInclude(const std::map<QString, Family>& families, const QString& from, const QString& to)
{
    if (to.isEmpty() || to == QLatin1String("app"))
        return from == QLatin1String("app") && !to.isEmpty();
    if (from == QLatin1String("app"))
        return true;
    if (isGui(to) && !isGui(from))
        return false;
    if (to.startsWith(QLatin1String("core")))
        return true;
    if (to.startsWith(QLatin1String("tools")))
        return !from.startsWith(QLatin1String("core"));
    const QString fromFamily = familyOf(from), toFamily = familyOf(to);
    if (fromFamily.isEmpty())
        return false;  // core and tools include nothing of firmware
    if (fromFamily == toFamily)
        return true;
    const auto f = families.find(fromFamily);
    if (f == families.end())
        return false;
    return f->second.depends.contains(toFamily) || (isGui(from) && f->second.guiDepends.contains(toFamily));
}

struct Include {
    QString file;  // relative to the source root
    QString header;
};

// Every quoted include of the program's own sources.
std::vector<Include> programIncludes()
{
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    const QString root = QStringLiteral(VASKOR_SOURCE_DIR "/");
    std::vector<Include> out;
    for (const char* dir : {"core", "tools", "firmware", "app"}) {
        QDirIterator it(root + QLatin1String(dir), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QString file = path.mid(root.size());
            while (!f.atEnd()) {
                const auto m = include.match(QString::fromUtf8(f.readLine()));
                if (m.hasMatch())
                    out.push_back({file, m.captured(1)});
            }
        }
    }
    return out;
}

std::string lines(const QStringList& texts)
{
    return texts.join(QLatin1Char('\n')).toStdString();
}

TEST(Components, EachPartIncludesOnlyWhatItsLibraryBuildsOn)
{
    const auto families = declaredFamilies();
    ASSERT_TRUE(families.count(QStringLiteral("common")));
    const auto includes = programIncludes();
    ASSERT_GT(includes.size(), 100u);
    QStringList crossings;
    for (const Include& i : includes) {
        const QString from = partOf(i.file);
        if (from.isEmpty())
            crossings << i.file + QStringLiteral(" is in no library");
        else if (!mayInclude(families, from, partOf(i.header)))
            crossings << QStringLiteral("%1 includes %2, which %3 does not build on").arg(i.file, i.header, from);
    }
    crossings.removeDuplicates();
    EXPECT_EQ(lines(crossings), "");
}

TEST(Components, EveryFamilyFolderHasItsLibrariesAndEachDeclaredDependencyIsUsed)
{
    const auto families = declaredFamilies();
    std::set<std::pair<QString, QString>> used;  // (part, family it includes)
    std::set<QString> folders;
    for (const Include& i : programIncludes()) {
        const QString from = partOf(i.file);
        if (const QString family = familyOf(from); !family.isEmpty())
            folders.insert(family);
        if (const QString to = familyOf(partOf(i.header)); !to.isEmpty())
            used.insert({from, to});
    }
    QStringList faults;
    for (const QString& family : folders)
        if (!families.count(family))
            faults << QStringLiteral("firmware/%1 has no library in firmware/CMakeLists.txt").arg(family);
    for (const auto& [family, deps] : families) {
        const QString code = QStringLiteral("firmware/") + family;
        for (const QString& dep : deps.depends)
            if (!used.count({code, dep}))
                faults << QStringLiteral("%1 depends on %2 but its headless code includes nothing of it").arg(family, dep);
        for (const QString& dep : deps.guiDepends)
            if (!used.count({code + QLatin1String("/gui"), dep}))
                faults << QStringLiteral("%1's windows depend on %2 but include nothing of it").arg(family, dep);
    }
    EXPECT_EQ(lines(faults), "");
}

// The rules over the families as they are declared: what must not cross.
TEST(Components, AnIncludeAcrossTheDeclaredPartsIsRefused)
{
    const auto families = declaredFamilies();
    const struct {
        const char* file;
        const char* header;
        bool allowed;
    } cases[] = {
        {"firmware/dedicated/gui/DedicatedForms.h", "firmware/relay/gui/RelayDirectWindows.h", true},
        {"firmware/dedicated/gui/DedicatedForms.cpp", "firmware/relay/RelayDecoders.h", true},
        {"firmware/dimmer/gui/DimmerWindows.h", "firmware/common/gui/ConfigImageWindow.h", true},
        {"firmware/common/gui/FirmwareWindow.cpp", "tools/gui/Health.h", true},
        {"app/ProgramWindows.cpp", "firmware/relay/gui/RelayForms.h", true},
        // one family's windows on another's it does not name
        {"firmware/blind_led/gui/LedWindows.cpp", "firmware/dimmer/gui/DimmerControl.h", false},
        // the dedicated headless code builds on common only
        {"firmware/dedicated/DedicatedMessages.cpp", "firmware/relay/RelayDecoders.h", false},
        // headless code and windows
        {"firmware/relay/RelayDecoders.cpp", "firmware/relay/gui/RelayWindows.h", false},
        {"tools/NodeInfo.cpp", "core/gui/Main.h", false},
        // the layers point one way
        {"firmware/common/BoxRecords.cpp", "firmware/dimmer/DimmerRows.h", false},
        {"core/gui/Main.cpp", "firmware/relay/gui/RelayForms.h", false},
        {"core/gui/Main.cpp", "tools/gui/Nodes.h", false},
        {"tools/gui/Nodes.cpp", "firmware/common/gui/FirmwareWindow.h", false},
        {"core/gui/Main.cpp", "app/ProgramWindows.h", false},
        {"firmware/relay/gui/RelayForms.cpp", "sim/Simulator.h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mayInclude(families, partOf(QString::fromLatin1(c.file)), partOf(QString::fromLatin1(c.header))),
                  c.allowed)
            << c.file << " includes " << c.header;
}

}  // namespace
