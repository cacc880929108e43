// Reference matcher for the pattern dialect, used by the detection tests.
//
// usage: regex-oracle <pattern-file> <texts-file>
// The texts file holds texts separated by NUL bytes. For every text the
// output is a line "T <index>" followed by one line per match of
// `captures_iter`: the byte spans of every group ("s e", or "-" when the
// group did not take part), group 0 first. A pattern that does not compile
// prints "ERROR <message>" and exits with status 2.
use std::io::Write;

fn main() {
    let args: Vec<String> = std::env::args().collect();
    if args.len() != 3 {
        eprintln!("usage: regex-oracle <pattern-file> <texts-file>");
        std::process::exit(64);
    }
    let pattern = std::fs::read_to_string(&args[1]).expect("pattern file");
    let texts = std::fs::read(&args[2]).expect("texts file");
    let re = match regex::Regex::new(&pattern) {
        Ok(re) => re,
        Err(e) => {
            println!("ERROR {}", e.to_string().replace('\n', " "));
            std::process::exit(2);
        }
    };
    let out = std::io::stdout();
    let mut out = std::io::BufWriter::new(out.lock());
    for (i, raw) in texts.split(|b| *b == 0).enumerate() {
        let text = std::str::from_utf8(raw).expect("texts are UTF-8");
        writeln!(out, "T {}", i).unwrap();
        for caps in re.captures_iter(text) {
            let mut line = String::new();
            for g in caps.iter() {
                if !line.is_empty() {
                    line.push(' ');
                }
                match g {
                    Some(m) => line.push_str(&format!("{} {}", m.start(), m.end())),
                    None => line.push('-'),
                }
            }
            writeln!(out, "{}", line).unwrap();
        }
    }
}
