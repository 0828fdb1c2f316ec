#include "core/gui/FormFactories.h"
#include "firmware/relay/gui/RelayDirectWindows.h"
#include "firmware/relay/gui/RelayEepromWindows.h"
#include "firmware/relay/gui/RelayWindows.h"
#include "firmware/relay/gui/Mulx_1_0_2_10.h"
#include "firmware/relay/gui/Mulx_1_0_2_10_box.h"
#include "firmware/relay/gui/Mulx_1_0_2_23.h"
#include "firmware/relay/gui/Mulx_1_0_2_23_box.h"

namespace vaskor {

namespace {
template <class T> FormFactory make()
{
    return [](TFormMain& m) -> QWidget* { return new T(m); };
}
}  // namespace

void addRelayFactories(FormFactories& f)
{
    f.insert(QStringLiteral("Form_3000_1_0_2_0"), make<TForm_3000_1_0_2_0>());
    f.insert(QStringLiteral("Form_3000_1_0_2_0_Box"), make<TForm_3000_1_0_2_0_Box>());
    f.insert(QStringLiteral("Form_3000_1_0_2_1"), make<TForm_3000_1_0_2_1>());
    f.insert(QStringLiteral("Form_3000_1_0_2_1_Box"), make<TForm_3000_1_0_2_1_Box>());
    f.insert(QStringLiteral("Form_3000_1_0_2_2"), make<TForm_3000_1_0_2_2>());
    f.insert(QStringLiteral("Form_3000_1_0_2_2_Box"), make<TForm_3000_1_0_2_2_Box>());
    f.insert(QStringLiteral("Form_3000_1_0_2_21"), make<TForm_3000_1_0_2_21>());
    f.insert(QStringLiteral("Form_3000_1_0_2_21_Box"), make<TForm_3000_1_0_2_21_Box>());
    f.insert(QStringLiteral("Form_3000_1_0_2_3"), make<TForm_3000_1_0_2_3>());
    f.insert(QStringLiteral("Form_3000_1_0_2_3_Box"), make<TForm_3000_1_0_2_3_Box>());
    f.insert(QStringLiteral("Form_3000_1_0_2_4"), make<TForm_3000_1_0_2_4>());
    f.insert(QStringLiteral("Form_3000_1_0_2_4_Box"), make<TForm_3000_1_0_2_4_Box>());
    f.insert(QStringLiteral("Form_3000_1_0_2_11"), make<TForm_3000_1_0_2_11>());
    f.insert(QStringLiteral("Form_3000_1_0_2_11_Box"), make<TForm_3000_1_0_2_11_Box>());
    f.insert(QStringLiteral("Form_3000_1_0_2_22"), make<TForm_3000_1_0_2_22>());
    f.insert(QStringLiteral("Form_3000_1_0_2_22_Box"), make<TForm_3000_1_0_2_22_Box>());
    f.insert(QStringLiteral("Form_3000_1_0_2_10"), make<TForm_3000_1_0_2_10>());
    f.insert(QStringLiteral("Form_3000_1_0_2_10_Box"), make<TForm_3000_1_0_2_10_Box>());
    f.insert(QStringLiteral("Form_3000_1_0_2_23"), make<TForm_3000_1_0_2_23>());
    f.insert(QStringLiteral("Form_3000_1_0_2_23_Box"), make<TForm_3000_1_0_2_23_Box>());
}

}  // namespace vaskor
