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
// byte for byte. The text is UTF-8 (a leading byte-order mark is kept and
// skipped); a file that is not valid UTF-8 is read, and written back, as
// Windows-1250.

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

    // Reads the file. False when it does not exist or cannot be read; the
    // object is then empty.
    bool load(const QString& path);
    void setData(const QByteArray& data);
    QByteArray data() const;
    // Writes the whole text atomically: either the new file is complete or
    // the old one is untouched. False when it could not be written.
    bool save(const QString& path) const;

    bool contains(QStringView section, QStringView key) const { return value(section, key).has_value(); }
    std::optional<QString> value(QStringView section, QStringView key) const;
    QString value(QStringView section, QStringView key, const QString& fallback) const;
    // Line breaks in the value are written as blanks, so that a value can
    // never add lines to the file.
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
    };

    void parse(Line& line, bool first) const;
    QByteArray encode(const QString& text) const;
    int findSection(QStringView section) const;
    int sectionEnd(int header) const;  // index of the next section header or size
    void insertLine(int at, const QString& text);

    QList<Line> lines_;
    bool cp1250_ = false;
    QByteArray eol_ = "\n";
};

}  // namespace vaskor
