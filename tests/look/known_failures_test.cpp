// A list of known failures only shrinks: a failure off the list, a listed picture that passes and an entry nothing
// measured each fail the check.
#include <gtest/gtest.h>

#include "tests/look/look.h"

namespace {

TEST(KnownFailures, AgreesOnlyWhenTheListAndTheRuleAgree) {
  look::KnownFailures known("list.txt",
                            "# a note\na.jpg luminance 60  # still dark\nb.jpg saturation 12\nc.jpg luminance 70\n");
  struct Case {
    const char* subject;
    const char* measure;
    bool passes;
    const char* says;  // "" when the list agrees
  } cases[] = {
      {"a.jpg", "luminance", false, ""},
      {"a.jpg", "saturation", true, ""},
      {"a.jpg", "saturation", false, "fails and is not on list.txt: a.jpg saturation 1"},
      {"b.jpg", "saturation", true, "passes now: take it off list.txt: b.jpg saturation 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(known.check(c.subject, c.measure, 1, c.passes), c.says) << c.subject;
  EXPECT_EQ(known.unmeasured(), std::vector<std::string>{"c.jpg luminance is on list.txt but was not measured"});
}

}  // namespace
