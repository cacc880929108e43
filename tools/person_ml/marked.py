#!/usr/bin/env python3
"""Hand-written sentences with their names in braces, as labelled sentences.

Reads files of one sentence a line, each name written in braces ("어제
{김민수}랑 만났어"); lines starting with "#" and blank lines are skipped.
Writes one JSON object a line, "text" and "labels" (O/B/I per character), in
the form gen_corpus.py writes, so the feature tool and train.js read both.

Usage: marked.py FILE... > out.jsonl
"""

import json
import sys


def parse(line):
    text, labels, inside, first = [], [], False, False
    for ch in line:
        if ch == "{":
            if inside:
                raise ValueError("nested brace: " + line)
            inside, first = True, True
        elif ch == "}":
            if not inside or first:
                raise ValueError("empty or unopened name: " + line)
            inside = False
        else:
            text.append(ch)
            labels.append(("B" if first else "I") if inside else "O")
            first = False
    if inside:
        raise ValueError("unclosed name: " + line)
    return {"text": "".join(text), "labels": labels}


def main():
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                sys.stdout.write(json.dumps(parse(line), ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
