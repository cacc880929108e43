//! Memory that the regex crate takes for a list of patterns, each compiled
//! with Regex::new, as the C allocator counts it (the same count the
//! benchmark takes of the organisation-rule detector in its own process).
//!
//! Standard input: the number of patterns on the first line, one pattern a
//! line after it, then the text. Standard output: the bytes in use after
//! compiling every pattern and after one search of the whole text with each
//! (every match walked), both over the bytes in use before, on one line.
use regex::Regex;
use std::io::Read;

#[repr(C)]
struct Mallinfo2 {
    arena: usize,
    ordblks: usize,
    smblks: usize,
    hblks: usize,
    hblkhd: usize,
    usmblks: usize,
    fsmblks: usize,
    uordblks: usize,
    fordblks: usize,
    keepcost: usize,
}

extern "C" {
    fn mallinfo2() -> Mallinfo2;
}

fn bytes_in_use() -> usize {
    // SAFETY: mallinfo2 only reads the allocator's counters.
    let info = unsafe { mallinfo2() };
    info.uordblks + info.hblkhd
}

fn main() {
    let mut input = String::new();
    std::io::stdin().read_to_string(&mut input).expect("standard input is UTF-8");
    let mut lines = input.splitn(2, '\n');
    let count: usize = lines.next().unwrap_or("0").trim().parse().expect("a count of patterns");
    let mut rest = lines.next().unwrap_or("");
    let mut patterns = Vec::with_capacity(count);
    for _ in 0..count {
        let (pattern, after) = rest.split_once('\n').expect("one pattern a line");
        patterns.push(pattern.to_owned());
        rest = after;
    }
    let text = rest.to_owned();
    let before = bytes_in_use();
    let compiled: Vec<Regex> = patterns.iter().map(|p| Regex::new(p).expect("pattern compiles")).collect();
    let after_compile = bytes_in_use();
    let matches: usize = compiled.iter().map(|re| re.find_iter(&text).count()).sum();
    let after_search = bytes_in_use();
    println!("{} {} {}", after_compile - before, after_search - before, matches);
}
