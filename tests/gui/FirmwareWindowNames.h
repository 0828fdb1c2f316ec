#pragma once
// The instance names of the program's firmware windows
// (Form_HHHH_major_minor_application_version), in name order: the
// parameters of the tests that run on every firmware window.

#include <string>
#include <vector>
#include <QRegularExpression>

#include "core/gui/FormFactories.h"

namespace vaskor::test {

inline std::vector<std::string> firmwareWindowNames()
{
    static const QRegularExpression name(QStringLiteral("^Form_[0-9A-F]{4}(_\\d+){4}$"));
    std::vector<std::string> out;
    for (const QString& n : allFormFactories().keys())
        if (name.match(n).hasMatch())
            out.push_back(n.toStdString());
    return out;
}

}  // namespace vaskor::test
