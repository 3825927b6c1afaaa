// Scenes and nibs from declarative files: outlets and actions connected by
// name, and loud failures for names that do not resolve.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/nib.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/text_field.h"
#include "support/ui_test.h"

namespace {

// Builds scenes and nibs from JSON text and checks the controllers and views that come out, with
// their members and methods joined to the names the JSON uses. SampleController and SampleCell are
// the targets, and the UI_REGISTER_CLASS blocks tie each JSON name to a member. kBoard is the
// well-formed board; the BadFile boards must throw ui::LoadError while the text is read. An outlet
// of the wrong type shows later, when the view is made. Each test builds its own board or nib, so
// no state passes between them.
class SampleController : public ui::ViewController {
 public:
  // Weak, as the view tree keeps the label alive. It is empty until the controller's view has been
  // made, so lock it only after that.
  std::weak_ptr<ui::Label> caption;
  std::weak_ptr<ui::TextField> field;
  // A strong outlet beside the two weak ones: the same .outlet() registration has to take either
  // kind of pointer.
  std::shared_ptr<ui::Button> strongButton;
  int submits = 0;
  ui::Sender lastSender;
  void submit(ui::Sender sender) {
    ++submits;
    lastSender = sender;
  }
};

class SampleCell : public ui::View {
 public:
  std::weak_ptr<ui::Label> timeLabel;
  // Records that awakeFromNib() ran, which nothing else in the cell would show.
  bool awoke = false;
  void awakeFromNib() override { awoke = true; }
};

}  // namespace

// The strings are the names the JSON writes under "outlet" and "actions". The colon belongs to the
// action's name, so "submit:" is spelled the same in both places.
UI_REGISTER_CLASS(SampleController,
                  .outlet("caption", &SampleController::caption)
                  .outlet("field", &SampleController::field)
                  .outlet("strongButton", &SampleController::strongButton)
                  .action("submit:", &SampleController::submit))
UI_REGISTER_CLASS(SampleCell, .outlet("timeLabel", &SampleCell::timeLabel))

namespace {

// The tests rely on these values: "sample" is both the rootScene of "nav" and the id passed to
// instantiateViewController, and the button's tag 7 is read back through strongButton.
const char* kBoard = R"({
  "initialScene": "nav",
  "scenes": [
    {"id": "nav", "class": "ui::NavigationController", "rootScene": "sample"},
    {"id": "sample", "class": "SampleController", "title": "样例",
     "view": {"backgroundColor": "#e5e5e5", "subviews": [
       {"type": "label", "frame": [10, 80, 100, 30], "text": "运单号码", "outlet": "caption"},
       {"type": "textField", "frame": [10, 120, 200, 30], "placeholder": "请输入运单号", "outlet": "field"},
       {"type": "button", "frame": [10, 160, 200, 44], "title": "查询", "tag": 7,
        "outlet": "strongButton", "actions": {"touchUpInside": "submit:"}}
     ]}}
  ]
})";

class StoryboardTest : public testsupport::UiTest {};

TEST_F(StoryboardTest, SceneConnectsOutletsAndActions) {
  auto board = ui::Storyboard::fromText("Sample", kBoard);
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(board->instantiateInitialViewController());
  ASSERT_TRUE(nav);
  auto sample = std::dynamic_pointer_cast<SampleController>(nav->topViewController());
  ASSERT_TRUE(sample);
  // Making the scene does not make its view. The outlets are filled when show() brings the view
  // up, so the checks on them come after it.
  EXPECT_FALSE(sample->isViewLoaded());
  show(nav);
  ASSERT_TRUE(sample->caption.lock());
  EXPECT_EQ(sample->caption.lock()->text(), "运单号码");
  EXPECT_EQ(sample->field.lock()->placeholder(), "请输入运单号");
  EXPECT_EQ(sample->strongButton->tag(), 7);
  EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "样例");
  tap(sample->strongButton);
  EXPECT_EQ(sample->submits, 1);
  EXPECT_EQ(sample->lastSender, sample->strongButton);
  // Empty because the scene's three subviews name all three outlets that SampleController
  // registers.
  EXPECT_TRUE(board->unconnectedOutlets("sample").empty());
}

TEST_F(StoryboardTest, EachInstantiationMakesANewController) {
  auto board = ui::Storyboard::fromText("Sample", kBoard);
  auto a = board->instantiateViewController("sample");
  auto b = board->instantiateViewController("sample");
  EXPECT_NE(a, b);
  EXPECT_THROW(board->instantiateViewController("nosuch"), ui::LoadError);
}

struct BadFile {
  const char* json;
  const char* mustMention;
};
// GoogleTest finds this overload by the argument's type and prints the expected name for a failing
// case instead of the struct's raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.mustMention; }
// The name the error must mention, capitalised and cut to letters and digits.
std::string badFileName(const ::testing::TestParamInfo<BadFile>& info) {
  // GoogleTest takes only letters, digits and underscores in a test name, so "nosuchAction:"
  // becomes "NosuchAction".
  std::string name;
  for (const char* p = info.param.mustMention; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  // The cast to unsigned char matters: toupper is undefined for a negative char value.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

class StoryboardErrorTest : public StoryboardTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StoryboardErrorTest, FailsAtLoadNamingTheFileAndTheName) {
  try {
    ui::Storyboard::fromText("Broken", GetParam().json);
    // Reached only if the broken text loads. An exception of another type is not caught below, and
    // GoogleTest reports it as a failure.
    FAIL() << "loaded";
  } catch (const ui::LoadError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("Broken"), std::string::npos) << m;
    EXPECT_NE(m.find(GetParam().mustMention), std::string::npos) << m;
  }
}

// One case for each kind of name that can fail to resolve: controller class, outlet, action, view
// class and initial scene. None of them is instantiated, so the check has to happen in fromText().
INSTANTIATE_TEST_SUITE_P(
    Names, StoryboardErrorTest,
    ::testing::Values(
        BadFile{R"({"scenes": [{"id": "a", "class": "NoSuchController"}]})", "NoSuchController"},
        BadFile{R"({"scenes": [{"id": "a", "class": "SampleController", "view": {"subviews": [
                   {"type": "label", "outlet": "nosuchOutlet"}]}}]})", "nosuchOutlet"},
        BadFile{R"({"scenes": [{"id": "a", "class": "SampleController", "view": {"subviews": [
                   {"type": "button", "actions": {"touchUpInside": "nosuchAction:"}}]}}]})", "nosuchAction:"},
        BadFile{R"({"scenes": [{"id": "a", "class": "SampleController", "view": {"subviews": [
                   {"class": "NoSuchView"}]}}]})", "NoSuchView"},
        BadFile{R"({"initialScene": "missing", "scenes": []})", "missing"}),
    badFileName);

TEST_F(StoryboardTest, NibMakesItsClassWithOutlets) {
  auto nib = ui::Nib::fromText("Cell", R"({"class": "SampleCell", "frame": [0, 0, 320, 49], "subviews": [
      {"type": "label", "frame": [40, 5, 200, 20], "outlet": "timeLabel", "text": "t"}]})");
  auto cell = std::dynamic_pointer_cast<SampleCell>(nib->instantiate());
  ASSERT_TRUE(cell);
  // awakeFromNib() has already run when instantiate() returns.
  EXPECT_TRUE(cell->awoke);
  ASSERT_TRUE(cell->timeLabel.lock());
  EXPECT_EQ(cell->timeLabel.lock()->frame(), ui::Rect(40, 5, 200, 20));
  EXPECT_TRUE(nib->unconnectedOutlets().empty());
  // A nib checks its outlet names while the text is read, as a board does, so no instantiate()
  // call is needed here.
  try {
    ui::Nib::fromText("BadCell", R"({"class": "SampleCell", "subviews": [{"type": "label", "outlet": "nope"}]})");
    FAIL();
  } catch (const ui::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("BadCell"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos);
  }
}

TEST_F(StoryboardTest, OutletOfTheWrongKindFails) {
  auto board = ui::Storyboard::fromText("Kinds", R"({"scenes": [{"id": "a", "class": "SampleController",
      "view": {"subviews": [{"type": "button", "outlet": "caption"}]}}]})");
  // This does not throw: "caption" is a registered name and no view exists yet. The clash between
  // a button and a weak_ptr to a Label comes out when view() connects the outlet.
  auto c = board->instantiateViewController("a");
  EXPECT_THROW(c->view(), ui::LoadError);
}

}  // namespace
