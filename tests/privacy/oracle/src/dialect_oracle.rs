// Reference matcher for the pattern dialect of the privacy detectors.
//
// Input on stdin: a count of patterns, then the patterns, then a count of
// texts, then the texts; every item is "<byte length>\n<bytes>". Output: for
// each pattern and text, a line "<pattern> <text>", then one line per match
// listing start and end of every group (group 0 first), "-1 -1" for a group
// that did not take part, then "end". An invalid pattern prints
// "error <pattern> <the engine's message on one line>" instead of its blocks.
// A pattern the engine accepts although it can match a part of a character
// (a negated Perl class outside Unicode mode, such as (?-u:\S)) prints
// "splits <pattern>": its spans could not be sliced from the text.
//
// Matches are taken left to right without overlap, each search resuming at
// the end of the previous one with the whole text as context. This version
// of the engine evaluates look-behind assertions (\b, multi-line ^) at the
// position where a search starts as if the text began there, so a resumed
// search runs a copy of the pattern that first consumes the one character
// before the resume point: the assertions are then evaluated inside the
// search, where the engine looks at the real preceding character. The copy
// holds the pattern as the parser prints it back (same meaning, no verbose
// comments, which could otherwise run over the closing parenthesis).
use regex::{CaptureLocations, Regex};
use std::io::{Read, Write};

fn item<'a>(input: &'a [u8], pos: &mut usize) -> &'a [u8] {
    let nl = input[*pos..].iter().position(|&b| b == b'\n').expect("length line") + *pos;
    let len: usize = std::str::from_utf8(&input[*pos..nl]).unwrap().trim().parse().unwrap();
    let start = nl + 1;
    *pos = start + len;
    &input[start..start + len]
}

fn count(input: &[u8], pos: &mut usize) -> usize {
    std::str::from_utf8(item(input, pos)).unwrap().parse().unwrap()
}

type Groups = Vec<Option<(usize, usize)>>;

fn groups_of(locs: &CaptureLocations, skip_first_char: Option<usize>) -> Groups {
    (0..locs.len())
        .map(|g| {
            let (s, e) = locs.get(g)?;
            Some(match (g, skip_first_char) {
                (0, Some(n)) => (s + n, e),
                _ => (s, e),
            })
        })
        .collect()
}

fn all_matches(re: &Regex, resumed: &Regex, text: &str) -> Vec<Groups> {
    let mut found = Vec::new();
    let mut pos = 0usize;
    let mut last_match: Option<usize> = None;
    while pos <= text.len() {
        let groups = if pos == 0 {
            let mut locs = re.capture_locations();
            match re.captures_read_at(&mut locs, text, 0) {
                Some(_) => groups_of(&locs, None),
                None => break,
            }
        } else {
            let before = text[..pos].chars().next_back().map_or(0, |c| c.len_utf8());
            let mut locs = resumed.capture_locations();
            match resumed.captures_read_at(&mut locs, text, pos - before) {
                Some(m) => {
                    let first = text[m.start()..].chars().next().map_or(0, |c| c.len_utf8());
                    groups_of(&locs, Some(first))
                }
                None => break,
            }
        };
        let (s, e) = groups[0].expect("group 0 takes part");
        if s == e {
            // An empty match moves the search on by one character and is
            // not reported right after the previous match.
            pos = e + text[e..].chars().next().map_or(1, |c| c.len_utf8());
            if last_match == Some(e) {
                continue;
            }
        } else {
            pos = e;
        }
        last_match = Some(e);
        found.push(groups);
    }
    found
}

fn main() {
    let mut input = Vec::new();
    std::io::stdin().read_to_end(&mut input).unwrap();
    let mut pos = 0;
    let np = count(&input, &mut pos);
    let patterns: Vec<&[u8]> = (0..np).map(|_| item(&input, &mut pos)).collect();
    let nt = count(&input, &mut pos);
    let texts: Vec<&str> =
        (0..nt).map(|_| std::str::from_utf8(item(&input, &mut pos)).unwrap()).collect();
    let out = std::io::stdout();
    let mut out = std::io::BufWriter::new(out.lock());
    for (pi, p) in patterns.iter().enumerate() {
        let re = match Regex::new(std::str::from_utf8(p).unwrap()) {
            Ok(re) => re,
            Err(e) => {
                writeln!(out, "error {} {}", pi, e.to_string().replace('\n', " ")).unwrap();
                continue;
            }
        };
        let hir = regex_syntax::Parser::new().parse(std::str::from_utf8(p).unwrap());
        if !hir.map_or(true, |h| h.is_always_utf8()) {
            writeln!(out, "splits {}", pi).unwrap();
            continue;
        }
        let ast = regex_syntax::ast::parse::Parser::new()
            .parse(std::str::from_utf8(p).unwrap())
            .expect("an accepted pattern parses");
        let mut printed = String::new();
        regex_syntax::ast::print::Printer::new().print(&ast, &mut printed).unwrap();
        let resumed = regex::RegexBuilder::new(&format!("(?s:.)(?:{})", printed))
            .size_limit(11 * (1 << 20))
            .nest_limit(252)
            .build()
            .expect("wrapped pattern");
        for (ti, t) in texts.iter().enumerate() {
            writeln!(out, "{} {}", pi, ti).unwrap();
            for groups in all_matches(&re, &resumed, t) {
                let line: Vec<String> = groups
                    .iter()
                    .map(|g| match g {
                        Some((s, e)) => format!("{} {}", s, e),
                        None => "-1 -1".to_string(),
                    })
                    .collect();
                writeln!(out, "{}", line.join(" ")).unwrap();
            }
            writeln!(out, "end").unwrap();
        }
    }
}
