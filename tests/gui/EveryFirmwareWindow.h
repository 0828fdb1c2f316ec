#pragma once
// Every firmware window and box editor the program registers, each opened
// on a simulated node of its own firmware.

#include <string>
#include <vector>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "RelayFixture.h"
#include "app/ProgramWindows.h"

namespace vaskor::test {

// The firmware windows (Form_HHHH_major_minor_app_version), or their box
// editors (the same + "_Box"), by instance name.
inline std::vector<std::string> firmwareFormNames(bool boxEditors)
{
    static const QRegularExpression window(QStringLiteral("^Form_[0-9A-F]{4}(_\\d+){4}$"));
    static const QRegularExpression editor(QStringLiteral("^Form_[0-9A-F]{4}(_\\d+){4}_Box$"));
    std::vector<std::string> out;
    for (const QString& n : allFormFactories().keys())
        if ((boxEditors ? editor : window).match(n).hasMatch())
            out.push_back(n.toStdString());
    return out;
}

// The window or editor named by the parameter, on a node whose hardware and
// firmware its name gives.
class EveryFirmwareFixture : public NamedWindowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    QString name() const override { return QString::fromStdString(GetParam()); }
};

}  // namespace vaskor::test
