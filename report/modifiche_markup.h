#pragma once
// What changed between two drawings, as changes a page can make to the
// elements it shows. The drawing of a long line is over a megabyte of
// markup; an edit of a script changes a few of its thousands of elements,
// and handing the page the whole at every keystroke would cost more than
// the keystroke itself.
//
// The markup is the drawing's own (well formed, every text escaped), so one
// scan of its tags finds every element's bounds. The children of an element
// are paired with the new pieces by their start tags (the shortest edit of
// the two lists); a pair whose markup differs is changed inside when it is
// large and its start tag stayed, else made anew; pieces that came or went
// are a change of their own.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compattatore {

// Children [da, a) of one element go and the nodes of `markup` come in
// their place. The element is found from the top by the child indices of
// `percorso` (text between tags is a child too); when the change comes it
// has `figli` children, and `markup` holds `nuovi` pieces: a page that finds
// otherwise shows something else and asks for the whole.
struct modifica_markup {
  std::vector<std::size_t> percorso;
  std::size_t figli = 0;
  std::size_t da = 0;
  std::size_t a = 0;
  std::size_t nuovi = 0;
  std::string markup;
};

// The changes that bring the nodes of `vecchio` to those of `nuovo`, in
// the order to make them (the last in the markup first, so that the indices
// of every later change still hold). Nothing when a markup has a shape
// this scan does not follow: the page is given the whole.
std::optional<std::vector<modifica_markup>> modifiche_markup(std::string_view vecchio,
                                                             std::string_view nuovo);

// The changes as JSON for the page: [{"p": [...], "f", "da", "a", "n", "m"}].
std::string modifiche_in_json(const std::vector<modifica_markup>& modifiche);

}  // namespace compattatore
