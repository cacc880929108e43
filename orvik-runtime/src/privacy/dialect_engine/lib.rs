//! The pattern dialect's engine, the regex crate, behind the small C interface
//! of dialect_engine.h.
//!
//! A pattern is accepted, refused and matched exactly as the regex crate
//! does it; searches take time linear in the text. Two things are added:
//!
//! - Searches that resume inside a text. This version of the crate judges
//!   look-behind assertions (`\b`, `\B`, multi-line `^`) at the position
//!   where a search starts as if the text began there. A search from a
//!   later position therefore runs a copy of the pattern that first consumes
//!   the one character before that position, over the text from that
//!   character on: the assertions are then judged inside the search, where
//!   the engine sees the real preceding character, and the end of the text
//!   is the real end.
//! - A quick refusal for patterns with Unicode word boundaries. The crate's
//!   fast automaton gives up on such patterns at the first non-ASCII byte and
//!   the rest of the search runs on the slower simulation. The same pattern
//!   with its word boundaries left out matches wherever the pattern does
//!   (and elsewhere too); it has no word boundary, runs on the fast
//!   automaton, and when it finds nothing in the rest of the text, neither
//!   can the pattern.
use regex::{Regex, RegexBuilder};
use regex_syntax::ast::{self, Ast};
use regex_syntax::hir::{self, Hir, HirKind};
use std::os::raw::c_int;
use std::panic::{catch_unwind, AssertUnwindSafe};

// The crate's defaults (those of Regex::new) decide what is accepted. The
// derived patterns below are a little larger and one group deeper than the
// pattern itself, so they get some room above those limits; the fast
// automaton gets a larger cache than the default, which large Unicode
// classes otherwise exhaust on non-ASCII text.
const SIZE_LIMIT: usize = 10 * (1 << 20);
const DERIVED_SIZE_LIMIT: usize = SIZE_LIMIT + (1 << 20);
const NEST_LIMIT: u32 = 250;
const DERIVED_NEST_LIMIT: u32 = NEST_LIMIT + 2;
const DFA_CACHE: usize = 8 * (1 << 20);

/// A pattern and the copy that resumes after a consumed character.
struct Pair {
    from_start: Regex,
    resumed: Regex,
}

pub struct DialectRegex {
    pattern: Pair,
    /// The pattern without its word boundaries, when it has Unicode ones.
    presence: Option<Pair>,
    names: Vec<Option<String>>,
}

fn build(pattern: &str, size_limit: usize, nest_limit: u32) -> Result<Regex, regex::Error> {
    RegexBuilder::new(pattern)
        .size_limit(size_limit)
        .nest_limit(nest_limit)
        .dfa_size_limit(DFA_CACHE)
        .build()
}

/// Whether verbose mode (`x`) is on at the end of the pattern: then a `#`
/// comment may run to the end of the text, and whatever is appended must
/// start on a new line. Flags set without a group last to the end of the
/// enclosing group, across alternatives, so only the top level counts.
fn verbose_at_end(ast: &Ast) -> bool {
    fn apply(item: &Ast, on: &mut bool) {
        if let Ast::Flags(set) = item {
            if let Some(state) = set.flags.flag_state(ast::Flag::IgnoreWhitespace) {
                *on = state;
            }
        }
    }
    fn walk(node: &Ast, on: &mut bool) {
        match node {
            Ast::Concat(concat) => concat.asts.iter().for_each(|a| apply(a, on)),
            Ast::Alternation(alt) => alt.asts.iter().for_each(|a| walk(a, on)),
            other => apply(other, on),
        }
    }
    let mut on = false;
    walk(ast, &mut on);
    on
}

/// `pattern` behind a consumed character, any character at all.
fn resumed_text(pattern: &str, ast: &Ast) -> String {
    let end = if verbose_at_end(ast) { "\n" } else { "" };
    format!("(?s:.)(?:{}{})", pattern, end)
}

/// Whether the pattern turns Unicode mode off anywhere (`-u` in a flag
/// group), and whether it has a word boundary (`\b` or `\B`).
fn syntax_facts(ast: &Ast) -> (bool, bool) {
    struct Facts {
        ascii_mode: bool,
        boundaries: bool,
    }
    fn turns_unicode_off(flags: &ast::Flags) -> bool {
        flags.flag_state(ast::Flag::Unicode) == Some(false)
    }
    impl ast::Visitor for Facts {
        type Output = (bool, bool);
        type Err = ();
        fn finish(self) -> Result<(bool, bool), ()> {
            Ok((self.ascii_mode, self.boundaries))
        }
        fn visit_pre(&mut self, node: &Ast) -> Result<(), ()> {
            match node {
                Ast::Flags(set) => self.ascii_mode |= turns_unicode_off(&set.flags),
                Ast::Group(ast::Group { kind: ast::GroupKind::NonCapturing(flags), .. }) => {
                    self.ascii_mode |= turns_unicode_off(flags)
                }
                Ast::Assertion(a) => {
                    self.boundaries |= matches!(
                        a.kind,
                        ast::AssertionKind::WordBoundary | ast::AssertionKind::NotWordBoundary
                    )
                }
                _ => {}
            }
            Ok(())
        }
    }
    ast::visit(ast, Facts { ascii_mode: false, boundaries: false }).unwrap_or((true, true))
}

fn has_unicode_word_boundary(hir: &Hir) -> bool {
    struct Finder;
    impl hir::Visitor for Finder {
        type Output = ();
        type Err = ();
        fn finish(self) -> Result<(), ()> {
            Ok(())
        }
        fn visit_pre(&mut self, hir: &Hir) -> Result<(), ()> {
            match hir.kind() {
                HirKind::WordBoundary(hir::WordBoundary::Unicode)
                | HirKind::WordBoundary(hir::WordBoundary::UnicodeNegate) => Err(()),
                _ => Ok(()),
            }
        }
    }
    hir::visit(hir, Finder).is_err()
}

/// The pattern text with every word boundary (`\b`, `\B`) replaced by an
/// empty group, which keeps a repetition applied to it well formed.
fn without_word_boundaries(pattern: &str, ast: &Ast) -> String {
    struct Collector(Vec<(usize, usize)>);
    impl ast::Visitor for Collector {
        type Output = Vec<(usize, usize)>;
        type Err = ();
        fn finish(self) -> Result<Self::Output, ()> {
            Ok(self.0)
        }
        fn visit_pre(&mut self, node: &Ast) -> Result<(), ()> {
            if let Ast::Assertion(a) = node {
                if matches!(
                    a.kind,
                    ast::AssertionKind::WordBoundary | ast::AssertionKind::NotWordBoundary
                ) {
                    self.0.push((a.span.start.offset, a.span.end.offset));
                }
            }
            Ok(())
        }
    }
    let mut spans = ast::visit(ast, Collector(Vec::new())).unwrap_or_default();
    spans.sort_unstable();
    let mut out = String::with_capacity(pattern.len() + 4 * spans.len());
    let mut copied = 0;
    for (start, end) in spans {
        out.push_str(&pattern[copied..start]);
        out.push_str("(?:)");
        copied = end;
    }
    out.push_str(&pattern[copied..]);
    out
}

fn pair(pattern: &str, ast: &Ast) -> Option<Pair> {
    Some(Pair {
        from_start: build(pattern, DERIVED_SIZE_LIMIT, DERIVED_NEST_LIMIT).ok()?,
        resumed: build(&resumed_text(pattern, ast), DERIVED_SIZE_LIMIT, DERIVED_NEST_LIMIT).ok()?,
    })
}

fn compile(pattern: &str) -> Result<DialectRegex, String> {
    let from_start = build(pattern, SIZE_LIMIT, NEST_LIMIT).map_err(|e| e.to_string())?;
    // The crate parsed the same text with the same settings a moment ago.
    let internal = |what: &str| format!("pattern accepted but {}", what);
    let ast = ast::parse::ParserBuilder::new()
        .nest_limit(NEST_LIMIT)
        .build()
        .parse(pattern)
        .map_err(|_| internal("not parsed again"))?;
    // Translating the pattern again (case folding of large classes is most
    // of the cost of a compilation) is needed only for what the syntax
    // alone does not settle.
    let (ascii_mode, boundaries) = syntax_facts(&ast);
    let hir = if ascii_mode || boundaries {
        Some(
            regex_syntax::ParserBuilder::new()
                .nest_limit(NEST_LIMIT)
                .build()
                .parse(pattern)
                .map_err(|_| internal("not translated again"))?,
        )
    } else {
        None
    };
    // The crate refuses a pattern that can match invalid UTF-8, except for
    // a negated Perl class outside Unicode mode ((?-u:\S), \W, \D), which it
    // lets through although it matches one byte of a longer character: a
    // span that cuts a character can be neither reported nor replaced.
    // Only classes outside Unicode mode can match invalid UTF-8.
    if hir.as_ref().map_or(false, |h| !h.is_always_utf8()) {
        return Err(format!(
            "regex parse error:\n    {}\nerror: pattern can match invalid UTF-8 (a negated ASCII \
             class such as (?-u:\\S), (?-u:\\W) or (?-u:\\D) matches one byte of a longer character)",
            pattern
        ));
    }
    let resumed = build(&resumed_text(pattern, &ast), DERIVED_SIZE_LIMIT, DERIVED_NEST_LIMIT)
        .map_err(|e| internal(&format!("its resumed form failed: {}", e)))?;
    // Without the quick refusal the pattern is still matched exactly, only
    // more slowly; a derived pattern that cannot be built is left out.
    let presence = if hir.as_ref().map_or(false, has_unicode_word_boundary) {
        let relaxed = without_word_boundaries(pattern, &ast);
        ast::parse::ParserBuilder::new()
            .nest_limit(DERIVED_NEST_LIMIT)
            .build()
            .parse(&relaxed)
            .ok()
            .and_then(|relaxed_ast| pair(&relaxed, &relaxed_ast))
    } else {
        None
    };
    let names = from_start.capture_names().map(|n| n.map(str::to_owned)).collect();
    Ok(DialectRegex { pattern: Pair { from_start, resumed }, presence, names })
}

fn char_len_at(text: &str, pos: usize) -> usize {
    text[pos..].chars().next().map_or(0, char::len_utf8)
}

impl Pair {
    /// The text to search for a search from `pos`, its offset in `text`,
    /// and the regex to run over it.
    fn at<'a>(&'a self, text: &'a str, pos: usize) -> (&'a Regex, &'a str, usize) {
        if pos == 0 {
            (&self.from_start, text, 0)
        } else {
            let before = text[..pos].chars().next_back().map_or(0, char::len_utf8);
            (&self.resumed, &text[pos - before..], pos - before)
        }
    }
}

impl DialectRegex {
    /// First match at or after `pos` into `slots` (start and end of each
    /// group, usize::MAX where a group did not take part).
    fn find(&self, text: &str, pos: usize, slots: &mut [usize]) -> bool {
        if let Some(presence) = &self.presence {
            let (re, hay, _) = presence.at(text, pos);
            if !re.is_match(hay) {
                return false;
            }
        }
        let (re, hay, offset) = self.pattern.at(text, pos);
        // The resumed form's match begins with the consumed character.
        let skip = |start: usize| if pos == 0 { 0 } else { char_len_at(hay, start) };
        for s in slots.iter_mut() {
            *s = usize::MAX;
        }
        if slots.len() <= 2 {
            let m = match re.find(hay) {
                Some(m) => m,
                None => return false,
            };
            if slots.len() == 2 {
                slots[0] = offset + m.start() + skip(m.start());
                slots[1] = offset + m.end();
            }
            return true;
        }
        let mut locations = re.capture_locations();
        let m = match re.captures_read(&mut locations, hay) {
            Some(m) => m,
            None => return false,
        };
        for g in 0..locations.len().min(slots.len() / 2) {
            if let Some((s, e)) = locations.get(g) {
                slots[2 * g] = offset + s;
                slots[2 * g + 1] = offset + e;
            }
        }
        slots[0] = offset + m.start() + skip(m.start());
        true
    }
}

/// # Safety
/// `pattern` points to `length` readable bytes; `message` and
/// `message_length` are writable.
#[no_mangle]
pub unsafe extern "C" fn orvik_dialect_compile(
    pattern: *const u8,
    length: usize,
    message: *mut *mut u8,
    message_length: *mut usize,
) -> *mut DialectRegex {
    *message = std::ptr::null_mut();
    *message_length = 0;
    let bytes = if length == 0 { &[][..] } else { std::slice::from_raw_parts(pattern, length) };
    let outcome = catch_unwind(|| match std::str::from_utf8(bytes) {
        Ok(text) => compile(text),
        Err(e) => Err(format!("pattern is not valid UTF-8 at byte {}", e.valid_up_to())),
    })
    .unwrap_or_else(|_| Err("the pattern engine failed while compiling".to_owned()));
    match outcome {
        Ok(re) => Box::into_raw(Box::new(re)),
        Err(text) => {
            let boxed = text.into_bytes().into_boxed_slice();
            *message_length = boxed.len();
            *message = Box::into_raw(boxed) as *mut u8;
            std::ptr::null_mut()
        }
    }
}

/// # Safety
/// `message` and `length` come from one orvik_dialect_compile call.
#[no_mangle]
pub unsafe extern "C" fn orvik_dialect_free_message(message: *mut u8, length: usize) {
    if !message.is_null() {
        drop(Box::from_raw(std::ptr::slice_from_raw_parts_mut(message, length)));
    }
}

/// # Safety
/// `re` is null or came from orvik_dialect_compile and is not used again.
#[no_mangle]
pub unsafe extern "C" fn orvik_dialect_free(re: *mut DialectRegex) {
    if !re.is_null() {
        drop(Box::from_raw(re));
    }
}

/// # Safety
/// `re` came from orvik_dialect_compile.
#[no_mangle]
pub unsafe extern "C" fn orvik_dialect_group_count(re: *const DialectRegex) -> usize {
    let re = &*re;
    re.names.len()
}

/// # Safety
/// `re` came from orvik_dialect_compile; `length` is writable.
#[no_mangle]
pub unsafe extern "C" fn orvik_dialect_group_name(
    re: *const DialectRegex,
    index: usize,
    length: *mut usize,
) -> *const u8 {
    let re = &*re;
    match re.names.get(index) {
        Some(Some(name)) => {
            *length = name.len();
            name.as_ptr()
        }
        _ => {
            *length = 0;
            std::ptr::null()
        }
    }
}

/// # Safety
/// `re` came from orvik_dialect_compile; `text` points to `length` bytes of
/// valid UTF-8; `slots` points to `slot_count` writable values.
#[no_mangle]
pub unsafe extern "C" fn orvik_dialect_find(
    re: *const DialectRegex,
    text: *const u8,
    length: usize,
    pos: usize,
    slots: *mut usize,
    slot_count: usize,
) -> c_int {
    let bytes = if length == 0 { &[][..] } else { std::slice::from_raw_parts(text, length) };
    let text = std::str::from_utf8_unchecked(bytes);
    if pos > text.len() || !text.is_char_boundary(pos) {
        return -1;
    }
    let slots = if slot_count == 0 {
        &mut [][..]
    } else {
        std::slice::from_raw_parts_mut(slots, slot_count)
    };
    let re = &*re;
    match catch_unwind(AssertUnwindSafe(|| re.find(text, pos, slots))) {
        Ok(true) => 1,
        Ok(false) => 0,
        Err(_) => -2,
    }
}
