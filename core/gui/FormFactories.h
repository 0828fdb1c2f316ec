#pragma once
// How the program creates its windows: each part of the program adds the
// factories of its windows under their instance names, and the main window
// creates them once, in the fixed creation order, into its registry.

#include <functional>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vaskor {

class TFormMain;
using FormFactory = std::function<QWidget*(TFormMain&)>;
using FormFactories = QMap<QString, FormFactory>;

// The creation order of every window instance after the main window.
const QStringList& formCreationOrder();

// Each part adds the factories of the windows it has built.
void addCoreFactories(FormFactories& f);        // core/gui
void addProjectFactories(FormFactories& f);     // tools/gui: project window, search, node information
void addMonitorFactories(FormFactories& f);     // tools/gui: monitor, traffic checker, health
void addNodeToolFactories(FormFactories& f);    // tools/gui: node and interface settings, firmware updates
void addRelayFactories(FormFactories& f);       // firmware/relay
void addButtonFactories(FormFactories& f);      // firmware/button
void addDimmerFactories(FormFactories& f);      // firmware/dimmer
void addInfraredTemperatureFactories(FormFactories& f);  // firmware/infrared_temperature
void addBlindLedFactories(FormFactories& f);    // firmware/blind_led
void addDedicatedFactories(FormFactories& f);   // firmware/dedicated

FormFactories allFormFactories();

}  // namespace vaskor
