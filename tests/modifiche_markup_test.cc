// The changes a page makes to the drawing it shows: few, in an order whose
// indices hold, and the whole given instead whenever the markup's shape is
// not followed.

#include "report/modifiche_markup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace compattatore {
namespace {

// `n` line elements in a group, the k-th with `x` as its coordinate.
std::string gruppo(int n, int k = -1, const std::string& x = "") {
  std::string t = "<g class=\"grid\">";
  for (int i = 0; i < n; ++i)
    t += "<line x1=\"" + (i == k ? x : std::to_string(i)) + ".0\" y1=\"0.0\"/>";
  return t + "</g>";
}

std::string pagina(const std::string& dentro_svg, const std::string& dopo = "") {
  return "<header>\n<h1>Line</h1>\n</header>\n<div class=\"chart\">\n<svg xmlns=\"x\">" +
         dentro_svg + "</svg>\n</div>\n" + dopo;
}

TEST(ModificheMarkup, TheSameMarkupNeedsNoChange) {
  const std::string p = pagina(gruppo(300));
  const auto m = modifiche_markup(p, p);
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->empty());
}

// A change deep in a large drawing reaches the element that changed, found
// by its path, not the drawing around it.
TEST(ModificheMarkup, AChangeInsideALargeElementIsMadeThere) {
  const auto m = modifiche_markup(pagina(gruppo(300)), pagina(gruppo(300, 120, "7.5")));
  ASSERT_TRUE(m);
  ASSERT_EQ(m->size(), 1u);
  const modifica_markup& c = m->front();
  // div.chart is the top's fourth node (header, text, div); the svg its
  // second (after the line end); the group the svg's first.
  EXPECT_EQ(c.percorso, (std::vector<std::size_t>{2, 1, 0}));
  EXPECT_EQ(c.figli, 300u);
  EXPECT_EQ(c.da, 120u);
  EXPECT_EQ(c.a, 121u);
  EXPECT_EQ(c.nuovi, 1u);
  EXPECT_EQ(c.markup, "<line x1=\"7.5.0\" y1=\"0.0\"/>");
}

TEST(ModificheMarkup, PiecesThatComeOrGoAreTheirOwnChange) {
  const std::string prima = pagina(gruppo(300));
  std::string dopo = prima;
  const std::string nuova = "<circle r=\"2\"/>";
  dopo.insert(dopo.find("<line x1=\"50.0\""), nuova);
  const struct {
    const char* caso;
    std::string da, a;
    modifica_markup attesa;
  } casi[] = {
      {"a circle comes", prima, dopo, {{2, 1, 0}, 300, 50, 50, 1, nuova}},
      {"and goes, nothing in its place", dopo, prima, {{2, 1, 0}, 301, 50, 51, 0, ""}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    const auto m = modifiche_markup(c.da, c.a);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->size(), 1u);
    const modifica_markup& x = m->front();
    EXPECT_EQ(x.percorso, c.attesa.percorso);
    EXPECT_EQ(x.figli, c.attesa.figli);
    EXPECT_EQ(x.da, c.attesa.da);
    EXPECT_EQ(x.a, c.attesa.a);
    EXPECT_EQ(x.nuovi, c.attesa.nuovi);
    EXPECT_EQ(x.markup, c.attesa.markup);
  }
}

// Two changes in one element: the later first, and the earlier told the
// count of children the later left.
TEST(ModificheMarkup, TheLaterChangeComesFirstAndTheCountsFollow) {
  std::string dopo = pagina(gruppo(300));
  dopo.insert(dopo.find("<line x1=\"200.0\""), "<circle/><circle/>");
  dopo.replace(dopo.find("<line x1=\"10.0\""), std::string("<line x1=\"10.0\" y1=\"0.0\"/>").size(),
               "<rect/>");
  const auto m = modifiche_markup(pagina(gruppo(300)), dopo);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->size(), 2u);
  EXPECT_EQ((*m)[0].da, 200u);
  EXPECT_EQ((*m)[0].figli, 300u);
  EXPECT_EQ((*m)[0].nuovi, 2u);
  EXPECT_EQ((*m)[1].da, 10u);
  EXPECT_EQ((*m)[1].a, 11u);
  EXPECT_EQ((*m)[1].figli, 302u);
  EXPECT_EQ((*m)[1].markup, "<rect/>");
}

// A block that comes before a large element leaves that element paired with
// itself and changed inside, not made anew.
TEST(ModificheMarkup, ABlockComingBeforeALargeElementLeavesItInPlace) {
  const std::string prima = pagina(gruppo(300));
  const std::string dopo = "<section class=\"diagnostics\"><pre>faults</pre></section>\n" +
                           pagina(gruppo(300, 5, "9"));
  const auto m = modifiche_markup(prima, dopo);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->size(), 2u);
  EXPECT_EQ((*m)[0].percorso, (std::vector<std::size_t>{2, 1, 0}));
  EXPECT_EQ((*m)[0].da, 5u);
  EXPECT_TRUE((*m)[1].percorso.empty());
  EXPECT_EQ((*m)[1].da, 0u);
  EXPECT_EQ((*m)[1].a, 0u);
  EXPECT_EQ((*m)[1].nuovi, 2u);
}

TEST(ModificheMarkup, WhatIsNotFollowedIsGivenWhole) {
  const std::string buona = pagina(gruppo(10));
  const struct {
    const char* caso;
    std::string markup;
  } casi[] = {
      {"an element left open", "<div><p>text</div>"},
      {"an end tag without its start", "text</g>"},
      {"a comment", "<!-- note --><p>a</p>"},
      {"a script", "<script>var a = 1;</script>"},
      {"a tag never ended", "<p class=\"a\""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    EXPECT_FALSE(modifiche_markup(buona, c.markup));
    EXPECT_FALSE(modifiche_markup(c.markup, buona));
  }
}

// A '>' inside a quoted value does not end the tag; a <br> of HTML has no
// end tag, while inside SVG only "/>" closes an element.
TEST(ModificheMarkup, TagsAreReadAsTheBrowserReadsThem) {
  const std::string prima = "<p title=\"a > b\">x<br>y</p><svg><g><title>t</title></g></svg>";
  const std::string dopo = "<p title=\"a > b\">x<br>z</p><svg><g><title>t</title></g></svg>";
  const auto m = modifiche_markup(prima, dopo);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->size(), 1u);
  EXPECT_EQ(m->front().markup, dopo.substr(0, dopo.find("<svg>")));
}

// The text of a <pre> loses the line end it starts with when parsed in it:
// a large one that changed is made anew whole.
TEST(ModificheMarkup, APreformattedBlockIsMadeAnewWhole) {
  const std::string righe(5000, 'a');
  const std::string prima = "<pre>\n" + righe + "<b>x</b></pre>";
  const std::string dopo = "<pre>\n" + righe + "<b>y</b></pre>";
  const auto m = modifiche_markup(prima, dopo);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->size(), 1u);
  EXPECT_TRUE(m->front().percorso.empty());
  EXPECT_EQ(m->front().markup, dopo);
}

TEST(ModificheMarkup, TheChangesGoToThePageAsJson) {
  const std::vector<modifica_markup> m = {{{2, 1}, 3, 1, 2, 1, "<text>\"&amp;\" \xe2\x80\x93</text>"}};
  const nlohmann::json j = nlohmann::json::parse(modifiche_in_json(m));
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(j[0]["p"], nlohmann::json({2, 1}));
  EXPECT_EQ(j[0]["f"], 3);
  EXPECT_EQ(j[0]["da"], 1);
  EXPECT_EQ(j[0]["a"], 2);
  EXPECT_EQ(j[0]["n"], 1);
  EXPECT_EQ(j[0]["m"], m[0].markup);
}

}  // namespace
}  // namespace compattatore
