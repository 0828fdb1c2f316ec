/*
 * Keeps an INI file as a list of lines, each holding its raw bytes beside what parse() made of
 * them. Lookups use the parsed fields, while data() and save() join the raw bytes, so lines that
 * no write touched come out unchanged. setValue() therefore builds new raw bytes and parses them
 * again, which keeps both sides in step. readValue() applies the same parsing straight to a file,
 * block by block, without filling an object.
 */
#include "core/IniFile.h"

#include <algorithm>
#include <QFile>
#include <QStringDecoder>

#include "core/Cp1250.h"
#include "core/ReadFile.h"
#include "core/SaveFile.h"

namespace vaskor {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

bool isBlank(QChar c)
{
    // CR counts as a blank, so a lone CR at the end of a line is trimmed from what is read but
    // stays in the raw bytes. LF is not listed because lines are split there.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Blanks only: a no-break space or the like inside a translation stays.
QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool sameName(QStringView a, QStringView b)
{
    return trimBlanks(a).compare(trimBlanks(b), Qt::CaseInsensitive) == 0;
}

bool isValidUtf8(const QByteArray& data)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The text itself is not needed; the conversion has to run before hasError() can answer. Plain
    // ASCII passes as valid UTF-8.
    const QString text = decoder(data);
    Q_UNUSED(text);
    return !decoder.hasError();
}

}  // namespace

QString IniFile::lookupName(QStringView name)
{
    return trimBlanks(name).toString().toCaseFolded();
}

bool IniFile::load(const QString& path, qint64 maxBytes)
{
    lines_.clear();
    eol_ = "\n";
    const FileContents file = readFileUpTo(path, maxBytes);
    if (!file.ok())
        return false;
    setData(file.bytes);
    return true;
}

void IniFile::setData(const QByteArray& data)
{
    lines_.clear();
    eol_ = "\n";
    // The first line break decides the style for added lines; existing lines keep their own. The
    // test for > 0 prevents a read before the start when the data begins with LF.
    const qsizetype firstBreak = data.indexOf('\n');
    if (firstBreak > 0 && data[firstBreak - 1] == '\r')
        eol_ = "\r\n";

    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = data.indexOf('\n', pos);
        // The end lies just past the LF, or at the end of the data for an unfinished last line:
        // "a\nb" becomes "a\n" and "b", and empty data gives no lines.
        end = end < 0 ? data.size() : end + 1;
        Line line;
        line.raw = data.mid(pos, end - pos);
        parse(line, pos == 0);
        lines_.append(line);
        pos = end;
    }
}

QByteArray IniFile::data() const
{
    QByteArray out;
    for (const Line& line : lines_)
        out += line.raw;
    return out;
}

namespace {
// The text of a line without its line break, as a read takes it.
QString decodeLine(QByteArray bytes, bool first, bool* cp1250 = nullptr)
{
    // Only this copy loses the mark; the raw line still has it, so saving writes it back.
    if (first && bytes.startsWith(kBom))
        bytes.remove(0, kBom.size());
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
    }
    // A byte 0xE9 followed by a plain letter is not valid UTF-8, so the whole line is read as
    // Windows-1250, with that byte as "é".
    const bool single = !isValidUtf8(bytes);
    if (cp1250)
        *cp1250 = single;
    return single ? fromCp1250(bytes) : QString::fromUtf8(bytes);
}
}  // namespace

void IniFile::parse(Line& line, bool first)
{
    // The encoding is noted before any early return, so comments and ignored lines count in
    // hasCp1250Lines() too.
    const QString decoded = decodeLine(line.raw, first, &line.cp1250);
    const QStringView text = trimBlanks(decoded);

    // setValue() passes in a line that was parsed before, so old results must go first. The early
    // returns below rely on Other being set.
    line.kind = Kind::Other;
    line.name.clear();
    line.value.clear();
    if (text.isEmpty()) {
        line.kind = Kind::Blank;
        return;
    }
    if (text.front() == u';')
        return;
    if (text.front() == u'[') {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return;
        line.kind = Kind::Section;
        // Text after the bracket is ignored: in "[Main] x" the bracket is at 5, and four
        // characters from index 1 give "Main".
        line.name = trimBlanks(text.mid(1, close - 1)).toString();
        return;
    }
    // Only the first '=' separates, so "a=b=c" is key "a" with value "b=c".
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return;
    const QStringView key = trimBlanks(text.left(eq));
    if (key.isEmpty())
        return;
    QStringView value = trimBlanks(text.mid(eq + 1));
    // The length check leaves a single quote character alone. Blanks inside the quotes survive,
    // since trimming came before.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.mid(1, value.size() - 2);
    line.kind = Kind::Entry;
    line.name = key.toString();
    line.value = value.toString();
}

QByteArray IniFile::encode(const QString& text, bool preferCp1250)
{
    if (preferCp1250) {
        const QByteArray single = toCp1250(text);
        // Reading back catches more than characters that Windows-1250 lacks. "Ă©" becomes the
        // bytes C3 A9, which are also valid UTF-8 for "é", so such a text has to be written as
        // UTF-8.
        if (decodeLine(single, false) == text)
            return single;
    }
    return text.toUtf8();
}

bool IniFile::hasCp1250Lines() const
{
    for (const Line& line : lines_)
        if (line.cp1250)
            return true;
    return false;
}

int IniFile::findSection(QStringView section) const
{
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && sameName(lines_[i].name, section))
            return i;
    return -1;
}

int IniFile::sectionEnd(int header) const
{
    int i = header + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section)
        ++i;
    return i;
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const
{
    const int header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Entry && sameName(lines_[i].name, key))
            return lines_[i].value;
    return std::nullopt;
}

QString IniFile::value(QStringView section, QStringView key, const QString& fallback) const
{
    // An entry with an empty value wins over the fallback, which serves only a missing key.
    return value(section, key).value_or(fallback);
}

std::optional<QString> IniFile::readValue(const QString& path, QStringView section, QStringView key, qint64 maxBytes)
{
    QFile f(path);
    // The size test refuses a large file early; the running count below covers sequential devices
    // and a file that grows meanwhile.
    if (!f.open(QIODevice::ReadOnly) || (!f.isSequential() && f.size() > maxBytes))
        return std::nullopt;
    QByteArray pending;  // read, not yet taken apart from `at` on
    qsizetype at = 0;
    qint64 taken = 0;
    bool atEnd = false;
    bool inside = false;
    for (bool first = true;; first = false) {
        qsizetype lf = pending.indexOf('\n', at);
        while (lf < 0 && !atEnd) {
            // In blocks, and never more than one byte beyond the limit.
            const QByteArray more = f.read(std::min<qint64>(64 * 1024, maxBytes - taken + 1));
            if (f.error() != QFileDevice::NoError)
                return std::nullopt;
            taken += more.size();
            // With a limit of 10 the first read asks for 11 bytes: a file of 10 passes, and the
            // eleventh byte ends the search.
            if (taken > maxBytes)
                return std::nullopt;
            atEnd = more.isEmpty();
            // Lines already handled are dropped before more is added, and the search for LF
            // resumes at the new bytes, as the rest held none.
            pending.remove(0, at);
            at = 0;
            const qsizetype from = pending.size();
            pending += more;
            lf = pending.indexOf('\n', from);
        }
        if (at >= pending.size())
            return std::nullopt;  // the end of the file
        const qsizetype end = lf < 0 ? pending.size() : lf + 1;
        Line line;
        line.raw = pending.mid(at, end - at);
        at = end;
        parse(line, first);
        if (line.kind == Kind::Section) {
            if (inside)
                return std::nullopt;  // only the first section of the name counts
            inside = sameName(line.name, section);
        } else if (inside && line.kind == Kind::Entry && sameName(line.name, key)) {
            return line.value;
        }
    }
}

void IniFile::insertLine(int at, const QString& text)
{
    // The line before the new one needs its line break.
    if (at > 0 && !lines_[at - 1].raw.endsWith('\n'))
        lines_[at - 1].raw += eol_;
    Line line;
    line.raw = encode(text, hasCp1250Lines()) + eol_;
    // Parsing fills in kind and name, so lookups find the new line at once.
    parse(line, at == 0 && lines_.isEmpty());
    lines_.insert(at, line);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    QString clean = value;
    // CR LF must go first, so that the pair becomes one blank instead of leaving its CR behind.
    clean.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ');
    // A read trims blanks and strips one pair of enclosing quotes.
    const bool quoted = clean.size() >= 2 && clean.front() == u'"' && clean.back() == u'"';
    // A value that is itself quoted, "x", is stored as ""x"", and a read takes off just the outer
    // pair.
    if (!clean.isEmpty() && (quoted || isBlank(clean.front()) || isBlank(clean.back())))
        clean = QLatin1Char('"') + clean + QLatin1Char('"');
    const QString sectionName = trimBlanks(section).toString();
    const QString keyName = trimBlanks(key).toString();

    const int header = findSection(sectionName);
    if (header < 0) {
        int at = int(lines_.size());
        // A blank line separates the new section from the text before it, unless one is there
        // already or the file is empty.
        if (at > 0 && lines_.back().kind != Kind::Blank)
            insertLine(at++, QString());
        insertLine(at++, QLatin1Char('[') + sectionName + QLatin1Char(']'));
        insertLine(at, keyName + QLatin1Char('=') + clean);
        return;
    }
    const int end = sectionEnd(header);
    // Only the first match is rewritten; later duplicates stay, and lookups do not reach them.
    for (int i = header + 1; i < end; ++i) {
        Line& line = lines_[i];
        if (line.kind != Kind::Entry || !sameName(line.name, keyName))
            continue;
        QByteArray eol;
        if (line.raw.endsWith("\r\n"))
            eol = "\r\n";
        else if (line.raw.endsWith('\n'))
            eol = "\n";
        // A line of plain ASCII has no encoding of its own: it takes the file's.
        bool ascii = true;
        for (char c : line.raw)
            ascii = ascii && uchar(c) < 0x80;
        const bool preferCp1250 = line.cp1250 || (ascii && hasCp1250Lines());
        line.raw = encode(line.name + QLatin1Char('=') + clean, preferCp1250) + eol;
        // Never the first line of the file, because a section header precedes it.
        parse(line, false);
        return;
    }
    // Steps back over trailing blank lines to keep the gap before the next section. With the
    // header at 0, an entry at 1, a blank at 2 and the next header at 3, the new key goes in at 2.
    int last = end - 1;
    while (last > header && lines_[last].kind == Kind::Blank)
        --last;
    insertLine(last + 1, keyName + QLatin1Char('=') + clean);
}

IniFile::Table IniFile::table() const
{
    Table table;
    QString current;
    bool active = false;  // inside the first section of its name
    for (const Line& line : lines_) {
        if (line.kind == Kind::Section) {
            current = lookupName(line.name);
            // A repeated section name turns this off until the next new name, so the table agrees
            // with value().
            active = !table.contains(current);
            if (active)
                table.insert(current, {});
        } else if (line.kind == Kind::Entry && active) {
            QHash<QString, QString>& keys = table[current];
            const QString name = lookupName(line.name);
            if (!keys.contains(name))
                keys.insert(name, line.value);
        }
    }
    return table;
}

bool IniFile::save(const QString& path) const
{
    return saveFileAtomically(path, data());
}

}  // namespace vaskor
