/*
 * Covers the path from an admin panel's text field to a C++ function call. TryChangeType turns a
 * text into an AdminArgument according to an AdminParameterType, AdminMethod::Of wraps a function
 * with its name, label, tab and parameter types, and invoke runs it and gives the result as
 * optional text. AdminMethodHolders groups such methods under a key and lists them as
 * DebugMethodInfo. The last test applies this to the SDK's own DefaultAdminOptions.
 */
#include "sdk/admin/admin_methods.h"

#include "engine/platform/simulated_device.h"
#include "engine/runtime/service.h"
#include "sdk/admin/default_admin_options.h"
#include "sdk/lang/lang.h"
#include "tests/support/sdk_test.h"

namespace quoffles {

// The gap before 7 separates an enumerator's value from its position: Plum has value 7 but
// position 2, and arguments carry the position.
enum class Fruit { Apple = 0, Pear = 1, Plum = 7 };

// Sits outside the unnamed namespace, since a specialization must be declared in a namespace that
// encloses its primary template.
template <>
struct AdminEnum<Fruit> {
    static constexpr std::string_view name = "Fruit";
    static constexpr std::array<std::pair<Fruit, std::string_view>, 3> values = {
        {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}}};
};

namespace {

using testing::ElementsAre;
using Base = AdminParameterType::Base;

// The wrapped functions are free functions with no fixture to write to, so they note their calls
// here. SetUp empties it, because a global outlives a single test.
std::vector<std::string> g_Calls;

void Count(int times) {
    g_Calls.push_back("Count " + std::to_string(times));
}

std::optional<Fruit> Pick(std::optional<Fruit> fruit) {
    g_Calls.push_back(fruit ? "Pick" : "Pick nothing");
    return fruit;
}

// Makes an empty argument visible in the result, so that an absent text can be seen to arrive as
// "".
std::string Echo(std::string text) {
    return text.empty() ? "empty" : text;
}

class AdminMethodsTest : public SdkTest {
protected:
    void SetUp() override { g_Calls.clear(); }
};

TEST_F(AdminMethodsTest, TextsConvertToTheirParametersTypes) {
    const AdminParameterType fruit = admin_detail::Traits<Fruit>::Type();
    const AdminParameterType nullableInt = admin_detail::Traits<std::optional<int>>::Type();
    struct Case {
        std::string_view text;
        AdminParameterType type;
        std::optional<AdminArgument> expected;
    };
    // No value means that the text does not fit: 99999999999 exceeds a 32-bit int, a comma is no
    // decimal point, and enum names must match in case although "True" passes for a bool. An empty
    // text is valid for a string only; for a nullable int it gives no value, the same result as a
    // failed conversion.
    const std::vector<Case> cases = {
        {"12", {.base = Base::Int}, AdminArgument(12)},
        {" -7 ", {.base = Base::Int}, AdminArgument(-7)},
        {"twelve", {.base = Base::Int}, std::nullopt},
        {"", {.base = Base::Int}, std::nullopt},
        {"99999999999", {.base = Base::Int}, std::nullopt},
        {"1.5", {.base = Base::Float}, AdminArgument(1.5f)},
        {"1,5", {.base = Base::Double}, std::nullopt},
        {"True", {.base = Base::Bool}, AdminArgument(true)},
        {"false", {.base = Base::Bool}, AdminArgument(false)},
        {"yes", {.base = Base::Bool}, std::nullopt},
        {"", {.base = Base::String}, AdminArgument(std::string())},
        {"Plum", fruit, AdminArgument(2)},
        {"plum", fruit, std::nullopt},
        {"5", nullableInt, AdminArgument(5)},
        {"", nullableInt, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(TryChangeType(each.text, each.type), each.expected)
            << each.text << " " << each.type.FullName();
    }
    EXPECT_THAT(
        TakeLog(LogType::Info),
        testing::Contains("TryChangeType: IsNullable, GetUnderlyingType from type 'Nullable`1[Int32]'"));
}

TEST_F(AdminMethodsTest, AMethodKnowsItsParametersAndTakesAbsentArguments) {
    const AdminMethod count = AdminMethod::Of("Count", "", "Tab", {"times"}, &Count);
    const AdminMethod pick = AdminMethod::Of("Pick", "Pick one", "", {"fruit"}, &Pick);
    ASSERT_EQ(count.parameters.size(), 1u);
    EXPECT_EQ(count.parameters[0].type.ShortName(), "Int32");
    EXPECT_FALSE(count.returnsValue);
    EXPECT_EQ(pick.parameters[0].type.ShortName(), "Nullable`1");
    EXPECT_THAT(pick.parameters[0].type.enumNames, ElementsAre("Apple", "Pear", "Plum"));
    EXPECT_TRUE(pick.returnsValue);

    // An absent argument becomes the parameter type's empty value: 0 for the int, nullopt for the
    // optional, "" for the string. Count returns void and Pick returns nullopt, and both come out
    // as no text.
    const AdminArgument absent;
    EXPECT_EQ(count.invoke(std::span(&absent, 1)), std::nullopt);
    EXPECT_EQ(pick.invoke(std::span(&absent, 1)), std::nullopt);
    const AdminArgument plum = 2;
    EXPECT_EQ(pick.invoke(std::span(&plum, 1)), "Plum");
    EXPECT_EQ(AdminMethod::Of("Echo", "", "", {"text"}, &Echo).invoke(std::span(&absent, 1)), "empty");
    EXPECT_THAT(g_Calls, ElementsAre("Count 0", "Pick nothing", "Pick"));

    AdminMethodHolders holders;
    holders.Add("A", {count, pick});
    holders.Add("B", {});
    // Adding under a known key replaces the earlier methods. "A" is left with pick alone and "B"
    // has none, which makes one info in total.
    holders.Add("A", {pick});
    const auto infos = holders.MethodInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Name, "Pick one");
    // With an empty label the method's own name is shown.
    EXPECT_EQ(DebugMethodInfo(count, "", "Tab").Name, "Count");
}

TEST_F(AdminMethodsTest, TheSdksSwitchesOnlyReportWithoutAValue) {
    AdminMethodHolders holders;
    DefaultAdminOptions::Register(holders);
    std::vector<std::string> labels;
    for (const DebugMethodInfo& info : holders.MethodInfos()) labels.push_back(info.Name);
    EXPECT_THAT(labels, ElementsAre("Lang", "Send Statistics", "Copy Device Id", "Devel server",
                                    "Change purchasing module", "Change YPay environment"));
    EXPECT_EQ(holders.All().size(), 3u);

    Lang::SetLocale(Lang::Locale::RU);
    EXPECT_EQ(DefaultAdminOptions::SetLang(std::nullopt), Lang::Locale::RU);
    EXPECT_EQ(DefaultAdminOptions::SetLang(Lang::Locale::EN), Lang::Locale::EN);
    EXPECT_EQ(Lang::GetLocale(), Lang::Locale::EN);

    const SimulatedDevice& device = m_Device;
    // An empty argument just returns the device's id and leaves the clipboard alone. A given text
    // is copied as it is, in place of the id.
    EXPECT_EQ(DefaultAdminOptions::CopyDeviceId(""), device.Id());
    EXPECT_EQ(device.clipboard, "");
    EXPECT_EQ(DefaultAdminOptions::CopyDeviceId("abc"), "abc");
    EXPECT_EQ(device.clipboard, "abc");
}

}  // namespace
}  // namespace quoffles
