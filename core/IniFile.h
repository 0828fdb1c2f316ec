#pragma once
// INI text files (settings, project and language files) with the rules they
// were written for:
// - section and key names are compared without regard to letter case, and
//   blanks around names and values are ignored, in the file and in a lookup;
// - a value enclosed in double quotes is taken without them;
// - the first section of a name counts and, within it, the first key of a
//   name; an empty value counts as present;
// - lines starting with ';' are comments; lines that are neither a section
//   header nor "key=value" are ignored.
// A write changes or adds only its own key (a new key goes to the end of its
// section, a new section to the end of the file) and keeps every other line
// byte for byte. Each line is read as UTF-8 when it is valid UTF-8 and as
// Windows-1250 otherwise (a leading byte-order mark is kept and skipped), so
// that how a line reads never depends on the others and a write cannot
// change how the rest of the file reads. A written line keeps the encoding
// of the line it replaces; a new line takes Windows-1250 in a file that has
// Windows-1250 lines, UTF-8 otherwise, unless the text would then read back
// differently. Lines end at LF only: a lone CR is part of its line.

#include <optional>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace vaskor {

class IniFile {
public:
    // Section name -> key -> value, names in lookupName() form; only the
    // first section of a name and the first key of a name in it.
    using Table = QHash<QString, QHash<QString, QString>>;

    // Reads the file. False when it does not exist, cannot be read or holds
    // more than maxBytes bytes (it is then not read whole); the object is
    // then empty.
    bool load(const QString& path, qint64 maxBytes);
    void setData(const QByteArray& data);
    QByteArray data() const;
    // Writes the whole text atomically: either the new file is complete or
    // the old one is untouched. False when it could not be written.
    bool save(const QString& path) const;

    bool contains(QStringView section, QStringView key) const { return value(section, key).has_value(); }
    std::optional<QString> value(QStringView section, QStringView key) const;
    QString value(QStringView section, QStringView key, const QString& fallback) const;
    // The value that value(section, key) would give for the file, read from
    // the file itself only as far as the key or the end of the first section
    // of that name. Nothing also when the file holds more than maxBytes
    // bytes.
    static std::optional<QString> readValue(const QString& path, QStringView section, QStringView key,
                                            qint64 maxBytes);
    // Line breaks in the value (LF, CR LF) are written as blanks, so that a
    // value can never add lines to the file; a lone CR stays, as a read
    // takes it. A value that a read would trim or unquote is written in
    // quotes, so that it reads back as it was written.
    void setValue(const QString& section, const QString& key, const QString& value);

    Table table() const;
    // The form in which names are compared: blanks trimmed, case folded.
    static QString lookupName(QStringView name);

private:
    enum class Kind { Blank, Other, Section, Entry };
    struct Line {
        QByteArray raw;  // the bytes of the line, its line break included
        Kind kind = Kind::Other;
        QString name;    // section or key name, trimmed
        QString value;   // entry value, trimmed and unquoted
        bool cp1250 = false;  // the line is not valid UTF-8
    };

    static void parse(Line& line, bool first);
    // The bytes of a line's text (without its line break) in the preferred
    // encoding, or in UTF-8 when that would not read back as the text.
    static QByteArray encode(const QString& text, bool preferCp1250);
    bool hasCp1250Lines() const;
    int findSection(QStringView section) const;
    int sectionEnd(int header) const;  // index of the next section header or size
    void insertLine(int at, const QString& text);

    QList<Line> lines_;
    QByteArray eol_ = "\n";
};

}  // namespace vaskor
