/*
 * Gathers the program's windows into one catalogue: factories that build each window by instance
 * name, and the list of names that says in which order they are built. The names are the only tie
 * between the two halves, and nothing here checks one against the other. The order is a single
 * shared list made once, while the factories are collected afresh on each call, so
 * programWindows() joins a new set of factories to the same order every time.
 */
#include "app/ProgramWindows.h"

#include "core/gui/CoreForms.h"
#include "firmware/blind_led/gui/BlindLedForms.h"
#include "firmware/button/gui/ButtonForms.h"
#include "firmware/dedicated/gui/DedicatedForms.h"
#include "firmware/dimmer/gui/DimmerForms.h"
#include "firmware/infrared_temperature/gui/InfraredTemperatureForms.h"
#include "firmware/relay/gui/RelayForms.h"
#include "tools/gui/ToolForms.h"

namespace vaskor {

// Returns a reference to one list that lives until the program ends, so a caller may keep it
// without a copy. The position in the list is the creation order: FormSettings comes first and
// Form_3000_1_0_1_1 last.
const QStringList& formCreationOrder()
{
    // Filled on the first call only; C++ makes this initialisation of a local static happen once
    // even with several threads. The names are plain strings, so a misspelt one still compiles.
    // The order follows no sorting rule and should not be tidied: FormTrafficChecker and
    // FormHealth stand among the firmware windows, and a _Box name mostly follows its plain one,
    // yet Form_3000_1_0_2_2_Box and Form_3000_1_0_2_4_Box come before theirs.
    static const QStringList order = {
        QStringLiteral("FormSettings"), QStringLiteral("FormAbout"), QStringLiteral("FormLogo"),
        QStringLiteral("FormNodes"), QStringLiteral("FormMonitor"), QStringLiteral("FormOnLine"),
        QStringLiteral("FormSearchNet"), QStringLiteral("FormBasicSet"), QStringLiteral("FormFirmUpdate"),
        QStringLiteral("FormBasicSetInt"), QStringLiteral("FormFirmInterfaceUpdate"), QStringLiteral("Form_progress"),
        QStringLiteral("Form_2510_2_1_1_3"), QStringLiteral("Form_2510_2_2_1_3"), QStringLiteral("Form_2520_2_2_1_3"),
        QStringLiteral("Form_2610_2_1_1_4"), QStringLiteral("Form_2610_2_1_1_4_Box"), QStringLiteral("Form_2620_2_3_1_4"),
        QStringLiteral("Form_2620_2_3_1_4_Box"), QStringLiteral("Form_2620_2_2_1_3"), QStringLiteral("Form_2620_2_2_1_3_Box"),
        QStringLiteral("Form_3000_1_0_1_0"), QStringLiteral("Form_3000_1_0_2_0"), QStringLiteral("Form_3000_1_0_2_0_Box"),
        QStringLiteral("Form_3000_1_0_3_0"), QStringLiteral("Form_3000_1_0_4_0"), QStringLiteral("Form_3000_1_0_4_0_Box"),
        QStringLiteral("Form_3000_1_0_2_1"), QStringLiteral("Form_3000_1_0_2_1_Box"), QStringLiteral("Form_3000_1_0_5_0"),
        QStringLiteral("Form_3000_1_0_5_0_Box"), QStringLiteral("Form_3000_1_0_6_0"), QStringLiteral("Form_3000_1_0_6_0_Box"),
        QStringLiteral("Form_2610_2_1_1_5"), QStringLiteral("Form_2610_2_1_1_5_Box"), QStringLiteral("Form_3000_1_0_6_1"),
        QStringLiteral("Form_3000_1_0_6_1_Box"), QStringLiteral("Form_3000_1_0_2_21"), QStringLiteral("Form_3000_1_0_2_21_Box"),
        QStringLiteral("Form_3000_1_0_2_2_Box"), QStringLiteral("Form_3000_1_0_2_2"), QStringLiteral("Form_3000_1_0_5_1"),
        QStringLiteral("Form_3000_1_0_5_1_Box"), QStringLiteral("Form_3000_1_0_1_2"), QStringLiteral("Form_3000_1_0_1_2_Box"),
        QStringLiteral("Form_3000_1_0_2_22"), QStringLiteral("Form_3000_1_0_2_22_Box"), QStringLiteral("Form_3000_1_0_3_2"),
        QStringLiteral("Form_3000_1_0_7_1"), QStringLiteral("Form_3000_1_0_7_1_Box"), QStringLiteral("Form_3000_1_0_6_11"),
        QStringLiteral("Form_3000_1_0_6_11_Box"), QStringLiteral("FormTrafficChecker"), QStringLiteral("Form_3000_1_0_6_2"),
        QStringLiteral("Form_3000_1_0_6_2_Box"), QStringLiteral("Form_3000_1_0_8_11"), QStringLiteral("Form_3000_1_0_8_11_Box"),
        QStringLiteral("Form_3000_1_0_1_3"), QStringLiteral("Form_3000_1_0_1_3_Box"), QStringLiteral("Form_3000_1_0_6_21"),
        QStringLiteral("Form_3000_1_0_6_21_Box"), QStringLiteral("Form_3000_1_0_8_12"), QStringLiteral("Form_3000_1_0_8_12_Box"),
        QStringLiteral("Form_3000_1_0_6_22"), QStringLiteral("Form_3000_1_0_6_22_Box"), QStringLiteral("FormHealth"),
        QStringLiteral("Form_3000_1_0_2_4_Box"), QStringLiteral("Form_3000_1_0_2_4"), QStringLiteral("Form_3000_1_0_2_3"),
        QStringLiteral("Form_3000_1_0_2_3_Box"), QStringLiteral("Form_3000_1_0_1_31"), QStringLiteral("Form_3000_1_0_1_31_Box"),
        QStringLiteral("Form_3000_1_0_1_21"), QStringLiteral("Form_3000_1_0_1_21_Box"), QStringLiteral("Form_3000_1_0_2_11"),
        QStringLiteral("Form_3000_1_0_2_11_Box"), QStringLiteral("Form_3000_1_0_2_10"), QStringLiteral("Form_3000_1_0_2_10_Box"),
        QStringLiteral("Form_3000_1_0_1_33"), QStringLiteral("Form_3000_1_0_1_33_Box"), QStringLiteral("Form_3000_1_0_2_23"),
        QStringLiteral("Form_3000_1_0_2_23_Box"), QStringLiteral("Form_3000_1_0_1_1"),
    };
    return order;
}

// Starts from an empty collection and hands the same object to each part in turn, so the result is
// the sum of what the parts put in. The sequence of these calls does not set the creation order of
// the windows; formCreationOrder() does that.
FormFactories allFormFactories()
{
    FormFactories f;
    addCoreFactories(f);
    addProjectFactories(f);
    addMonitorFactories(f);
    addNodeToolFactories(f);
    addRelayFactories(f);
    addButtonFactories(f);
    addDimmerFactories(f);
    addInfraredTemperatureFactories(f);
    addBlindLedFactories(f);
    addDedicatedFactories(f);
    return f;
}

// Each call builds the whole set of factories again.
FormCatalogue programWindows()
{
    // Designated initialisers must follow the order in which the members are declared, so
    // factories has to stay before creationOrder.
    return {.factories = allFormFactories(), .creationOrder = formCreationOrder()};
}

}  // namespace vaskor
