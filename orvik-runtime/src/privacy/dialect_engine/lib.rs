//! The pattern dialect's engine, the regex crate, behind the small C interface
//! of dialect_engine.h.
//!
//! A pattern is accepted, refused and matched exactly as the regex crate
//! does it; searches take time linear in the text. Two things are added:
//!
//! - Searches that resume inside a text. This version of the crate judges
//!   look-behind assertions (`\b`, `\B`, `^`) at the position where a search
//!   starts as if the text began there. A pattern with such an assertion is
//!   therefore kept in a resumed form that first consumes one character: a
//!   search from a later position runs it over the text from the character
//!   before that position, so the assertions are judged inside the search,
//!   where the engine sees the real preceding character, and the end of the
//!   text is the real end. A search from the start runs it over the text
//!   behind a line feed, which every look-behind assertion judges as the
//!   start of a text, except `\A` (and `^` without multi-line mode): a
//!   pattern with one of those keeps the pattern itself too, for searches
//!   from the start, unless every match of it starts there. A pattern
//!   without look-behind assertions is searched over the rest of the text
//!   as it is. So most rules hold one compiled regex, the size the crate
//!   gives the pattern.
//! - A quick refusal for patterns with Unicode word boundaries. The crate's
//!   fast automaton gives up on such patterns at the first non-ASCII byte and
//!   the rest of the search runs on the slower simulation. A wider pattern
//!   (no word boundaries or start anchors, large classes widened to any
//!   character) matches
//!   wherever the pattern does (and elsewhere too); it runs on the fast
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

/// How a pattern is kept, by the assertions it has (see the file comment).
enum Form {
    /// No assertion looks before a position: searched over the rest of the
    /// text.
    Plain(Regex),
    /// Every match starts at the start of the text: only a search from the
    /// start can find one.
    AnchoredStart(Regex),
    /// Look-behind assertions only of kinds that a line feed satisfies as
    /// the start of a text does: the resumed form alone.
    Resumed(Regex),
    /// An assertion of the start of the text: the pattern for searches from
    /// the start, the resumed form for the others.
    Both { from_start: Regex, resumed: Regex },
}

pub struct DialectRegex {
    form: Form,
    /// A wider pattern (see `relaxed`), when the pattern has Unicode word
    /// boundaries.
    presence: Option<Regex>,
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

/// What the syntax alone tells of a pattern.
struct Facts {
    /// Unicode mode is turned off somewhere (`-u` in a flag group).
    ascii_mode: bool,
    /// A word boundary (`\b` or `\B`).
    boundaries: bool,
    /// A start anchor (`^` or `\A`).
    start_anchors: bool,
}

fn turns_unicode_off(flags: &ast::Flags) -> bool {
    flags.flag_state(ast::Flag::Unicode) == Some(false)
}

impl ast::Visitor for Facts {
    type Output = Facts;
    type Err = ();
    fn finish(self) -> Result<Facts, ()> {
        Ok(self)
    }
    fn visit_pre(&mut self, node: &Ast) -> Result<(), ()> {
        match node {
            Ast::Flags(set) => self.ascii_mode |= turns_unicode_off(&set.flags),
            Ast::Group(ast::Group { kind: ast::GroupKind::NonCapturing(flags), .. }) => {
                self.ascii_mode |= turns_unicode_off(flags)
            }
            Ast::Assertion(a) => match a.kind {
                ast::AssertionKind::WordBoundary | ast::AssertionKind::NotWordBoundary => {
                    self.boundaries = true
                }
                ast::AssertionKind::StartLine | ast::AssertionKind::StartText => {
                    self.start_anchors = true
                }
                _ => {}
            },
            _ => {}
        }
        Ok(())
    }
}

fn syntax_facts(ast: &Ast) -> Facts {
    let unknown = Facts { ascii_mode: true, boundaries: true, start_anchors: true };
    ast::visit(ast, Facts { ascii_mode: false, boundaries: false, start_anchors: false })
        .unwrap_or(unknown)
}

/// Whether the pattern asserts the start of the text (`\A`, or `^` outside
/// multi-line mode), which no character before a position can stand for.
fn has_text_start_anchor(hir: &Hir) -> bool {
    struct Finder;
    impl hir::Visitor for Finder {
        type Output = ();
        type Err = ();
        fn finish(self) -> Result<(), ()> {
            Ok(())
        }
        fn visit_pre(&mut self, hir: &Hir) -> Result<(), ()> {
            match hir.kind() {
                HirKind::Anchor(hir::Anchor::StartText) => Err(()),
                _ => Ok(()),
            }
        }
    }
    hir::visit(hir, Finder).is_err()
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

/// Unicode classes with more ranges than this are widened to any character
/// in the quick-refusal pattern.
const SMALL_CLASS: usize = 8;

/// A pattern that matches wherever `hir` does, and elsewhere too, and that
/// the fast automaton runs on any text: word boundaries and start anchors
/// left out, large Unicode classes widened to any character, groups not
/// capturing.
/// Its automaton is small (a quick refusal should not double the memory of
/// a rule), and it still refuses every text that lacks the pattern's
/// literal parts, which is where most rules are selective.
fn relaxed(hir: &Hir) -> Hir {
    match hir.kind() {
        // The wider pattern is searched over the rest of the text, where an
        // assertion about the character before its start would be judged
        // as at the start of a text: none is kept.
        HirKind::WordBoundary(_)
        | HirKind::Anchor(hir::Anchor::StartLine)
        | HirKind::Anchor(hir::Anchor::StartText) => Hir::empty(),
        HirKind::Class(hir::Class::Unicode(class)) if class.ranges().len() > SMALL_CLASS => Hir::any(false),
        // In a group of its own: a word boundary left out prints as nothing,
        // and its repetition would otherwise apply to what stands before it.
        HirKind::Repetition(rep) => Hir::repetition(hir::Repetition {
            kind: rep.kind.clone(),
            greedy: rep.greedy,
            hir: Box::new(Hir::group(hir::Group {
                kind: hir::GroupKind::NonCapturing,
                hir: Box::new(relaxed(&rep.hir)),
            })),
        }),
        HirKind::Group(group) => Hir::group(hir::Group {
            kind: hir::GroupKind::NonCapturing,
            hir: Box::new(relaxed(&group.hir)),
        }),
        HirKind::Concat(items) => Hir::concat(items.iter().map(relaxed).collect()),
        HirKind::Alternation(items) => Hir::alternation(items.iter().map(relaxed).collect()),
        _ => hir.clone(),
    }
}

fn relaxed_text(hir: &Hir) -> Option<String> {
    let mut text = String::new();
    hir::print::Printer::new().print(&relaxed(hir), &mut text).ok()?;
    Some(text)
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
    let facts = syntax_facts(&ast);
    let hir = if facts.ascii_mode || facts.boundaries || facts.start_anchors {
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
    let names = from_start.capture_names().map(|n| n.map(str::to_owned)).collect();
    let form = if !facts.boundaries && !facts.start_anchors {
        Form::Plain(from_start)
    } else if hir.as_ref().map_or(false, Hir::is_anchored_start) {
        Form::AnchoredStart(from_start)
    } else {
        // The resumed form has the pattern's groups, numbered and named alike.
        let resumed = build(&resumed_text(pattern, &ast), DERIVED_SIZE_LIMIT, DERIVED_NEST_LIMIT)
            .map_err(|e| internal(&format!("its resumed form failed: {}", e)))?;
        if hir.as_ref().map_or(true, has_text_start_anchor) {
            Form::Both { from_start, resumed }
        } else {
            Form::Resumed(resumed)
        }
    };
    // Without the quick refusal the pattern is still matched exactly, only
    // more slowly; a derived pattern that cannot be built is left out.
    let presence = match &hir {
        Some(h) if has_unicode_word_boundary(h) => relaxed_text(h)
            .and_then(|text| build(&text, DERIVED_SIZE_LIMIT, DERIVED_NEST_LIMIT).ok()),
        _ => None,
    };
    Ok(DialectRegex { form, presence, names })
}

fn char_len_at(text: &str, pos: usize) -> usize {
    text[pos..].chars().next().map_or(0, char::len_utf8)
}

thread_local! {
    /// A line feed and the text, for searches from the start in the resumed
    /// form; kept per thread so that each search need not allocate it anew.
    static BEHIND_LINE_FEED: std::cell::RefCell<String> = std::cell::RefCell::new(String::new());
}

/// One search of a compiled form: the regex, the text it runs over, how a
/// position in that text maps back (add, then subtract), and whether the
/// match begins with a consumed character.
struct Search<'a> {
    re: &'a Regex,
    hay: &'a str,
    add: usize,
    sub: usize,
    consumed: bool,
}

impl Search<'_> {
    /// First match into `slots` (start and end of each group, usize::MAX
    /// where a group did not take part).
    fn run(&self, slots: &mut [usize]) -> bool {
        let map = |i: usize| i + self.add - self.sub;
        // The resumed form's match begins with the consumed character.
        let skip = |start: usize| if self.consumed { char_len_at(self.hay, start) } else { 0 };
        for s in slots.iter_mut() {
            *s = usize::MAX;
        }
        if slots.len() <= 2 {
            let m = match self.re.find(self.hay) {
                Some(m) => m,
                None => return false,
            };
            if slots.len() == 2 {
                slots[0] = map(m.start() + skip(m.start()));
                slots[1] = map(m.end());
            }
            return true;
        }
        let mut locations = self.re.capture_locations();
        let m = match self.re.captures_read(&mut locations, self.hay) {
            Some(m) => m,
            None => return false,
        };
        for g in 0..locations.len().min(slots.len() / 2) {
            if let Some((s, e)) = locations.get(g) {
                slots[2 * g] = map(s);
                slots[2 * g + 1] = map(e);
            }
        }
        slots[0] = map(m.start() + skip(m.start()));
        true
    }
}

impl DialectRegex {
    /// First match at or after `pos` into `slots` (start and end of each
    /// group, usize::MAX where a group did not take part).
    fn find(&self, text: &str, pos: usize, slots: &mut [usize]) -> bool {
        if let Some(presence) = &self.presence {
            if !presence.is_match(&text[pos..]) {
                return false;
            }
        }
        let before = text[..pos].chars().next_back().map_or(0, char::len_utf8);
        let behind = |re| Search { re, hay: &text[pos - before..], add: pos - before, sub: 0, consumed: true };
        match &self.form {
            Form::Plain(re) => Search { re, hay: &text[pos..], add: pos, sub: 0, consumed: false }.run(slots),
            Form::AnchoredStart(_) if pos > 0 => {
                slots.iter_mut().for_each(|s| *s = usize::MAX);
                false
            }
            Form::AnchoredStart(re) => Search { re, hay: text, add: 0, sub: 0, consumed: false }.run(slots),
            Form::Both { from_start, .. } if pos == 0 => {
                Search { re: from_start, hay: text, add: 0, sub: 0, consumed: false }.run(slots)
            }
            Form::Resumed(re) if pos == 0 => BEHIND_LINE_FEED.with(|cell| {
                let mut hay = cell.borrow_mut();
                hay.clear();
                hay.push('\n');
                hay.push_str(text);
                let found = Search { re, hay: &hay, add: 0, sub: 1, consumed: true }.run(slots);
                // A large text is not kept after its search.
                if hay.capacity() > (1 << 22) {
                    *hay = String::new();
                }
                found
            }),
            Form::Resumed(re) | Form::Both { resumed: re, .. } => behind(re).run(slots),
        }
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
