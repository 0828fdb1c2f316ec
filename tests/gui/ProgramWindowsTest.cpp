// The program's windows: the main window makes every window of the
// catalogue it is given, in the catalogue's creation order, so a factory
// whose name the order lacks would never be made and a name without a
// factory would be skipped.
#include <functional>
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"

using namespace vaskor;

namespace {

std::string lines(const QStringList& texts)
{
    return texts.join(QLatin1Char('\n')).toStdString();
}

TEST(ProgramWindows, EveryFactoryIsInTheCreationOrderAndEveryNameThereHasAFactory)
{
    const FormCatalogue program = programWindows();
    EXPECT_EQ(lines(catalogueMismatches(program)), "");
    // The windows the main window makes itself stand in the order without a factory.
    for (const QString& name : mainWindowOwnForms()) {
        EXPECT_TRUE(program.creationOrder.contains(name)) << name.toStdString();
        EXPECT_FALSE(program.factories.contains(name)) << name.toStdString();
    }
}

TEST(ProgramWindows, AMismatchNamesTheWindowItConcerns)
{
    const struct {
        const char* change;
        std::function<void(FormCatalogue&)> apply;
        const char* reported;
    } cases[] = {
        {"a window left out of the order",
         [](FormCatalogue& c) { c.creationOrder.removeAll(QStringLiteral("Form_3000_1_0_2_23")); },
         "Form_3000_1_0_2_23 has a factory but is not in the creation order"},
        {"a box editor left out of the order",
         [](FormCatalogue& c) { c.creationOrder.removeAll(QStringLiteral("Form_3000_1_0_6_1_Box")); },
         "Form_3000_1_0_6_1_Box has a factory but is not in the creation order"},
        {"a name without a factory",
         [](FormCatalogue& c) { c.factories.remove(QStringLiteral("FormHealth")); },
         "FormHealth is in the creation order but has no factory"},
        {"a name given twice", [](FormCatalogue& c) { c.creationOrder << QStringLiteral("FormAbout"); },
         "FormAbout is in the creation order more than once"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        FormCatalogue changed = programWindows();
        c.apply(changed);
        EXPECT_EQ(lines(catalogueMismatches(changed)), c.reported);
    }
}

}  // namespace
