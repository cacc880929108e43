#!/usr/bin/env python3
"""Training corpus of the person-name model, and its common characters.

Writes labelled Korean sentences (one JSON object a line: "text" and "labels",
one of O/B/I per character) for training and for a held-out check of the
same kind, and the constant text of the model's common characters.
Everything comes from fixed random seeds, so the same inputs give the same
files byte for byte.

The sentences imitate what people write: office chat, e-mail, meeting notes,
customer service, news-like prose and casual talk, each with its own
endings. Verbs and adjectives are conjugated (polite, formal, plain,
honorific, past, connective and adnominal forms), so syllables such as
기다리신, 정해, 원하시 or 공유드리 appear after surname syllables as often as
in real text. About half of the sentences hold no name; in the others names
stand with titles, particles, in lists, in fields and at both ends of the
sentence, in the same places where the other half has ordinary words.

The name lists (surnames, given-name syllables, stop words) are read from the
feature tool (`orvik-person-ml-features --lists`), so they are the detector's
own lists. The everyday words are in vocabulary.py; beside them, about a third
of the nouns and some verb forms come from the Korean hunspell word list
(Debian package hunspell-ko, 0.7.92 in Debian 12), which brings the breadth
of real vocabulary that a hand-written list cannot.

Usage: gen_corpus.py --tool PATH --out DIR --chars PATH [--dictionary ko.dic]
"""

import argparse
import json
import os
import random
import subprocess
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vocabulary as V  # noqa: E402

TRAIN_SENTENCES = 40000
HELDOUT_SENTENCES = 3000
SHARE_WITHOUT_NAMES = 0.5

# The non-Hangul members of the common characters, fixed by the feature design.
OTHER_CHARS = (
    " !\"%'(),-./:;?@^~"
    "0123456789"
    "ABCDEFGIJKLMNOPRSTV"
    "abcdefghiklmnoprstuvwyz"
    "\u00b7\u2019\u223c\u2665"
    "ㅋㅎㅜㅠㅡ"
)
HANGUL_COUNT = 730

# ---- Hangul syllables -------------------------------------------------------

FINAL_N, FINAL_L, FINAL_LM, FINAL_M, FINAL_B, FINAL_SS = 4, 8, 10, 16, 17, 20


def final_of(word):
    code = ord(word[-1])
    if not 0xAC00 <= code <= 0xD7A3:
        return -1
    return (code - 0xAC00) % 28


def has_final(word):
    """True when the last syllable ends in a consonant (Latin and digits count
    by how they are read: mostly with one)."""
    f = final_of(word)
    if f < 0:
        return word[-1] in "0136789LMNlmn"
    return f != 0


def set_final(word, final):
    code = ord(word[-1])
    base = code - (code - 0xAC00) % 28
    return word[:-1] + chr(base + final)


def copula(word, form):
    """The copula `form` (written as after a consonant) after `word`."""
    if form == "(이)고":
        form = "이고"
    if form == "인데" and not has_final(word):
        return "인데"
    if has_final(word) or not form.startswith("이") or form.startswith("이십"):
        return form
    if form.startswith("이었"):
        return "였" + form[2:]
    if form.startswith("이에요"):
        return "예요" + form[3:]
    return form[1:]


def particle(word, kind):
    """The particle `kind` (written with its form after a consonant) in the
    form that fits `word`."""
    pairs = {"이": "가", "은": "는", "을": "를", "과": "와", "이랑": "랑", "아": "야", "이고": "고",
             "이에요": "예요", "이야": "야", "이었어": "였어", "이래요": "래요", "이라고": "라고",
             "이세요": "세요", "이지": "지", "이었다": "였다", "이다": "다", "이나": "나", "이든": "든"}
    if kind == "으로":
        return "으로" if has_final(word) and final_of(word) != FINAL_L else "로"
    if kind in pairs:
        return kind if has_final(word) else pairs[kind]
    return kind


# ---- Conjugation --------------------------------------------------------------

class Verb:
    """A verb or adjective: its stem, its 아/어 form and its stem before
    endings that start with 으 (different for ㅂ/ㄷ irregulars)."""

    def __init__(self, stem, a, kind="", adjective=False):
        self.stem = stem
        self.a = a
        self.l = kind == "l"
        self.u = kind if kind not in ("", "l") else stem
        self.adjective = adjective

    def _drop_l(self):
        return set_final(self.stem, 0) if self.l else self.stem

    def cons(self, final, rest=""):
        """A consonant ending (ㄴ, ㄹ, ㅁ, ㅂ) and what follows it."""
        if self.l:
            if final == FINAL_L:
                return self.stem + rest
            if final == FINAL_M:
                return set_final(self.stem, FINAL_LM) + rest
            return set_final(self._drop_l(), final) + rest
        if final_of(self.u) == 0:
            return set_final(self.u, final) + rest
        if final == FINAL_B:
            return self.u + "습" + rest
        return self.u + {FINAL_N: "은", FINAL_L: "을", FINAL_M: "음"}[final] + rest

    def syl(self, ending):
        """An ending that starts with a syllable taking 으 after a consonant."""
        if self.l:
            return (self.stem if ending.startswith(("면", "러")) else self._drop_l()) + ending
        if final_of(self.u) == 0:
            return self.u + ending
        return self.u + "으" + ending

    def plain(self, ending):
        if self.l and ending[0] in "는네니":
            return self._drop_l() + ending
        return self.stem + ending

    def past(self, rest):
        return set_final(self.a, FINAL_SS) + rest

    def honorific(self):
        return Verb(self.syl("시"), self.syl("셔"))

    def present_plain(self):
        """The plain present of written prose: 기다린다, 먹는다, 좋다."""
        if self.adjective:
            return self.stem + "다"
        if self.l:
            return set_final(self._drop_l(), FINAL_N) + "다"
        if final_of(self.stem) == 0:
            return set_final(self.stem, FINAL_N) + "다"
        return self.stem + "는다"

    def adnominal_present(self):
        return self.cons(FINAL_N) if self.adjective else self.plain("는")


def endings(v, register):
    """Sentence-final forms of `v` in a register."""
    if register == "casual":
        forms = [v.a, v.past("어"), v.plain("지?"), v.plain("네"), v.plain("더라"), v.cons(FINAL_L, "걸"),
                 v.plain("잖아"), v.plain("대"), v.past("대"), v.plain("냐?"), v.past("어?"), v.plain("지 뭐")]
        if not v.adjective:
            forms += [v.plain("자"), v.cons(FINAL_L, "래?"), v.cons(FINAL_L, "게"), v.plain("는 중"),
                      v.a + "야 돼", v.plain("고 싶어"), v.a + " 줘", v.a + " 볼게", v.plain("고 있어")]
        return forms
    if register == "polite":
        forms = [v.a + "요", v.past("어요"), v.plain("죠"), v.plain("네요"), v.plain("는데요") if not v.adjective
                 else v.cons(FINAL_N, "데요"), v.a + "요?", v.past("어요?"), v.honorific().a + "요",
                 v.honorific().past("어요"), v.syl("시죠?"), v.cons(FINAL_L, " 것 같아요")]
        if not v.adjective:
            forms += [v.cons(FINAL_L, "게요"), v.cons(FINAL_L, "까요?"), v.syl("세요"), v.a + " 주세요",
                      v.a + " 주시겠어요?", v.plain("고 있어요"), v.a + "야 해요", v.cons(FINAL_L, " 수 있어요"),
                      v.plain("지 마세요"), v.syl("시나요?"), v.a + " 드릴게요", v.a + " 봤어요",
                      v.plain("겠습니다"), v.a + " 드리겠습니다", v.plain("기로 했어요"), v.syl("시면 돼요")]
        return forms
    if register == "formal":
        forms = [v.cons(FINAL_B, "니다"), v.past("습니다"), v.plain("겠습니다"), v.cons(FINAL_B, "니까?"),
                 v.honorific().cons(FINAL_B, "니다"), v.honorific().past("습니다")]
        if not v.adjective:
            forms += [v.syl("십시오"), v.syl("시기 바랍니다"), v.plain("도록 하겠습니다"), v.a + " 드리겠습니다",
                      v.syl("셨습니까?"), v.syl("시겠습니까?"), v.a + " 주시기 바랍니다",
                      v.cons(FINAL_L, " 예정입니다"), v.a + " 주시면 감사하겠습니다"]
        return forms
    if register == "news":
        forms = [v.present_plain(), v.past("다"), v.cons(FINAL_L, " 것으로 보인다"), v.plain("고 있다"),
                 v.cons(FINAL_L, " 전망이다"), v.past("다고 밝혔다"), v.plain("다고 전했다") if v.adjective
                 else v.cons(FINAL_N, "다고 전했다") if not v.l and final_of(v.stem) == 0 else v.plain("는다고 전했다"),
                 v.past("던 것으로 알려졌다"), v.cons(FINAL_L, " 방침이다")]
        if not v.adjective:
            forms += [v.cons(FINAL_L, " 예정이다"), v.plain("기로 했다"), v.cons(FINAL_L, " 계획이다")]
        return forms
    # notes: terse nominal endings
    forms = [v.plain("기로 함"), v.past("음"), v.plain("는 중") if not v.adjective else v.cons(FINAL_M),
             v.cons(FINAL_M), v.plain("기로 결정"), v.plain("지 않음"), v.cons(FINAL_L, " 것"), v.plain("도록 할 것")]
    return forms


def connectives(v):
    """Forms that join a clause to the next one."""
    forms = [v.plain("고 "), v.a + "서 ", v.syl("면 "), v.plain("지만 "), v.syl("니까 "),
             v.honorific().plain("고 "), v.syl("시면 "), v.past("는데 "), v.past("으니 ")]
    forms.append((v.cons(FINAL_N, "데 ") if v.adjective else v.plain("는데 ")))
    return forms


# ---- The word list -------------------------------------------------------------

# Flags of ko.dic entries by what they are: nouns, 아/어 forms, ㄴ and ㄹ
# adnominal forms of verbs and adjectives.
DICT_NOUN_FLAGS = {"10", "25"}
DICT_A_FLAGS = {"2"}
DICT_ADN_FLAGS = {"3", "4"}


class Dictionary:
    def __init__(self, nouns=(), a_forms=(), adnominals=()):
        self.nouns = list(nouns)
        self.a_forms = list(a_forms)
        self.adnominals = list(adnominals)


# People the word list holds whose shape the rule in read_dictionary lets
# through (their parts are words too).
LISTED_PEOPLE = set("""
노무현 이명박 이성계 정도전 이방원 반기문 김대중 문재인 윤보선 이순신 이승만 왕건 이황 이이 주몽 심청 춘향 흥부 놀부
""".split())


def read_dictionary(path, surnames, compound):
    """The word list's nouns and verb forms, all Hangul, sorted.

    Its nouns include people (홍길동, 정약용, 박정희). A three-syllable noun
    that begins with a surname is kept only when its first or last two
    syllables are a word of the list too (장마+철, 정규+식, 최대+치), which
    names seldom are; four-syllable nouns that begin with a two-syllable
    surname are left out, and so are the people that slip through."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")[1:]
    except OSError as e:
        sys.exit(f"cannot read the Korean word list {path} ({e.strerror}): install the Debian package hunspell-ko")
    surnames = set(surnames)
    compound = set(compound)
    entries = []
    for line in lines:
        word, _, flag = line.partition("/")
        word = unicodedata.normalize("NFC", word)
        if word and all(0xAC00 <= ord(ch) <= 0xD7A3 for ch in word) and len(word) <= 6:
            entries.append((word, flag))
    known = {w for w, _ in entries}

    def maybe_name(w):
        if w in LISTED_PEOPLE or (len(w) == 4 and w[:2] in compound):
            return True
        return len(w) == 3 and w[0] in surnames and w[:2] not in known and w[1:] not in known

    pools = {"n": set(), "a": set(), "d": set()}
    for word, flag in entries:
        if flag in DICT_NOUN_FLAGS and len(word) >= 2 and not maybe_name(word):
            pools["n"].add(word)
        elif flag in DICT_A_FLAGS:
            pools["a"].add(word)
        elif flag in DICT_ADN_FLAGS:
            pools["d"].add(word)
    return Dictionary(sorted(pools["n"]), sorted(pools["a"]), sorted(pools["d"]))


# ---- Sentences ----------------------------------------------------------------

class Builder:
    """Collects the pieces of one sentence with their labels."""

    def __init__(self):
        self.text = []
        self.labels = []

    def add(self, piece, name=False):
        for k, ch in enumerate(piece):
            self.text.append(ch)
            self.labels.append(("B" if k == 0 else "I") if name else "O")

    def last(self):
        return "".join(self.text[-3:])

    def result(self):
        return {"text": "".join(self.text), "labels": self.labels}


class Generator:
    def __init__(self, rng, surnames, compound, given, stop_words, dictionary):
        self.rng = rng
        self.dict = dictionary
        self.surnames = surnames
        self.compound = compound
        self.given = given
        self.stop_words = set(stop_words)
        self.verbs = [Verb(*t) for t in V.VERBS] + \
            [Verb(n + "하", n + "해") for n in V.HADA] + \
            [Verb(n + "드리", n + "드려") for n in V.DEURIDA]
        # The -어지다 forms (정해지다, 보내지다, 알려지다).
        self.verbs += [Verb(t[1] + "지", t[1] + "져") for t in V.VERBS if not t[1].endswith("어")]
        self.adjectives = [Verb(*t, adjective=True) for t in V.ADJECTIVES]
        self.nouns = V.THINGS + V.EVENTS + V.SURNAME_INITIAL + V.LOANWORDS
        self.all_nouns = self.nouns + V.PLACES + V.FOODS
        # Names never equal an everyday word or begin one (장마철, 공유,
        # 신자): the model is to tell them apart by the word, not by chance.
        vocab = set(self.all_nouns + V.TIMES + V.PEOPLE + V.HADA + V.ADVERBS + dictionary.nouns)
        vocab |= {v.stem for v in self.verbs + self.adjectives} | {v.a for v in self.verbs + self.adjectives}
        self.blocked = set()
        for w in vocab:
            for k in range(2, len(w) + 1):
                self.blocked.add(w[:k])
        self.given_syllables = sorted({ch for n in V.GIVEN_NAMES for ch in n} | set(given))

    # -- words

    def noun(self):
        r = self.rng
        if self.dict.nouns and r.random() < 0.45:
            w = r.choice(self.dict.nouns)
        else:
            w = r.choice(r.choice((V.THINGS, V.EVENTS, V.SURNAME_INITIAL, V.SURNAME_INITIAL, V.LOANWORDS, V.PLACES,
                                   V.FOODS)))
        if r.random() < 0.12:
            w = r.choice(self.nouns) + " " + w
        return w

    def np(self, b, kind):
        w = self.noun()
        r = self.rng
        if r.random() < 0.1:
            w = r.choice(["이 ", "그 ", "저 ", "저희 ", "우리 ", "제 ", "새 ", "다른 ", "모든 ", "각 "]) + w
        b.add(w + particle(w, kind))

    def name(self):
        r = self.rng
        while True:
            if r.random() < 0.04:
                surname = r.choice(self.compound)
            elif r.random() < 0.15:
                # Rare surnames too (우, 구, 염, 설), as a real address book has them.
                surname = r.choice(self.surnames)
            else:
                # Frequent surnames first, as in real text.
                k = min(int(r.expovariate(1 / 10)), len(self.surnames) - 1)
                surname = self.surnames[k]
            x = r.random()
            if x < 0.5:
                given = r.choice(V.GIVEN_NAMES)
            elif x < 0.85:
                given = r.choice(self.given) + r.choice(self.given)
            elif x < 0.95:
                given = r.choice(self.given_syllables)
            else:
                given = r.choice(V.NAME_SYLLABLES) + r.choice(self.given_syllables)
            n = surname + given
            if n not in self.stop_words and n not in self.blocked and len(n) <= 4:
                return n

    def person(self, b, kind, p_name, title_ok=True):
        """A person: a name (labelled) or a word for people, with an optional
        title, then a particle."""
        r = self.rng
        if r.random() < 0.12:
            # Talk drops particles, and "of" between a person and a thing:
            # 박보검 나오는 드라마, 마동석 영화.
            kind = ""
        if r.random() < p_name:
            n = self.name()
            b.add(n, name=True)
            tail = n
            if title_ok and r.random() < 0.45:
                t = r.choice(V.TITLES)
                tail = (" " if r.random() < 0.7 and t not in ("님께서", "씨가") else "") + t
                b.add(tail)
            if not tail.endswith(("께서", "씨가")):
                b.add(particle(tail, kind))
            return True
        x = r.random()
        if x < 0.15:
            # A lone surname with a title (김 과장님) is a way of address, not a name.
            s = r.choice(self.surnames[:20])
            w = s + " " + r.choice(["과장님", "대리님", "팀장님", "부장님", "선생님", "교수님", "기자", "씨", "사원",
                                    "책임님", "선배", "원장님", "대표님", "사장님"])
        elif x < 0.6:
            w = r.choice(V.PEOPLE)
        else:
            w = self.noun()
        b.add(w + particle(w, kind))
        return False

    def name_or_word(self, b, p_name):
        if self.rng.random() < p_name:
            b.add(self.name(), name=True)
        else:
            b.add(self.rng.choice(V.PEOPLE + [s + " " + t for s in "김이박최정" for t in ("과장", "대리", "팀장")]))

    def verb(self):
        r = self.rng
        return r.choice(self.adjectives) if r.random() < 0.2 else r.choice(self.verbs)

    # -- clauses

    def clause(self, b, register, p_name, final=True):
        r = self.rng
        if r.random() < 0.3:
            b.add(r.choice(V.ADVERBS) + " ")
        shape = r.randrange(8)
        if shape in (0, 1):
            self.person(b, r.choice(["이", "은", "도", "이랑", "한테", "에게", "께서", "의", "하고", "과"]), p_name)
            b.add(" ")
            if r.random() < 0.6:
                self.np(b, r.choice(["을", "을", "이", "도", "만", "은"]))
                b.add(" ")
        elif shape == 2 and r.random() < 0.25:
            # A person's thing or work: 마동석 영화, 김민수 팀 자료.
            self.person(b, "", p_name, title_ok=False)
            b.add(" ")
            self.np(b, r.choice(["이", "은", "을", "도", ""]))
            b.add(" ")
        elif shape == 2:
            self.np(b, r.choice(["을", "이", "은", "도"]))
            b.add(" ")
            self.person(b, r.choice(["에게", "한테", "께", "이랑", "하고", "과", "이"]), p_name)
            b.add(" ")
        elif shape == 3:
            w = r.choice(V.PLACES)
            b.add(w + r.choice(["에", "에서", particle(w, "으로"), "까지", "에서는"]) + " ")
            if r.random() < 0.5:
                self.np(b, r.choice(["을", "이", "은"]))
                b.add(" ")
        elif shape == 4:
            b.add(r.choice(V.TIMES) + " ")
            if r.random() < 0.6:
                self.np(b, r.choice(["을", "이", "은", "도", "까지", "부터"]))
                b.add(" ")
        elif shape == 5:
            # A copula clause: 이건 김치찌개예요 / 담당자는 홍길동이고
            if r.random() < 0.5:
                self.np(b, "은")
            else:
                b.add(r.choice(["담당자는", "발표자는", "작성자는", "대표는", "이번 당번은", "제 이름은", "예약자는",
                                "주인공은", "새로 온 사람은", "범인은", "우승자는", "수령인은", "신청자는",
                                "오늘 진행은", "제 짝은", "책임자는"]))
            b.add(" ")
            if r.random() < p_name:
                n = self.name()
                b.add(n, name=True)
            else:
                n = self.noun()
                b.add(n)
            cop = {"casual": ["이야", "이고", "이지?", "이잖아", "이래", "이었어"],
                   "polite": ["이에요", "이고요", "이래요", "이세요", "이었어요", "이죠"],
                   "formal": ["입니다", "이고", "이십니다", "이었습니다"],
                   "news": ["이다", "이었다", "이며", "이고"],
                   "notes": ["", " 확정", " 담당", "(이)고"]}[register]
            if final:
                b.add(copula(n, r.choice(cop)))
            else:
                b.add(copula(n, r.choice(["이고", "인데", "이라서", "이지만", "이니까"])) + " ")
            return
        elif shape == 6:
            v = r.choice(self.verbs)
            forms = [v.adnominal_present(), v.cons(FINAL_N), v.cons(FINAL_L), v.honorific().cons(FINAL_N)]
            if self.dict.adnominals and r.random() < 0.4:
                forms = self.dict.adnominals
            b.add(r.choice(forms) + " ")
            self.np(b, r.choice(["은", "이", "을", "도"]))
            b.add(" ")
        else:
            self.np(b, r.choice(["을", "이", "은", "도", "만"]))
            b.add(" ")
        if self.dict.a_forms and r.random() < 0.25:
            b.add(self.dictionary_predicate(register, final))
            return
        v = self.verb()
        b.add(r.choice(endings(v, register)) if final else r.choice(connectives(v)))

    def dictionary_predicate(self, register, final):
        """A predicate from the word list's 아/어 forms (섭외해, 기다려)."""
        r = self.rng
        a = r.choice(self.dict.a_forms)
        past = set_final(a, FINAL_SS) if final_of(a) == 0 else a + "었"
        if not final:
            return r.choice([a + "서 ", a + "도 ", past + "는데 ", past + "고 "])
        return r.choice({"casual": [a, past + "어", a + " 줘", a + "야 돼", past + "대"],
                         "polite": [a + "요", past + "어요", a + " 주세요", a + " 드릴게요", a + "야 해요"],
                         "formal": [past + "습니다", a + " 드리겠습니다", a + " 주시기 바랍니다"],
                         "news": [past + "다", a + " 왔다", past + "다고 밝혔다"],
                         "notes": [past + "음", a + " 둘 것", a + "야 함"]}[register])

    def sentence(self, p_name):
        r = self.rng
        b = Builder()
        register = r.choices(["casual", "polite", "formal", "news", "notes"], [22, 33, 15, 15, 15])[0]
        form = r.random()
        if form < 0.12:
            self.framed(b, register, p_name)
        elif form < 0.2:
            self.listing(b, p_name)
        else:
            if r.random() < 0.2:
                b.add(r.choice(V.OPENERS + V.CONJUNCTIONS) + r.choice([" ", ", ", "~ "]))
            if register == "polite" and r.random() < 0.15:
                self.person(b, "", p_name)
                b.add(r.choice([" ", ", "]))
            if register == "casual" and r.random() < 0.1:
                b.add("야 ")
                self.name_or_word(b, p_name)
                b.add(r.choice([" ", ", "]))
            for k in range(3):
                last = r.random() < 0.55 or k == 2
                self.clause(b, register, p_name, final=last)
                if last:
                    break
            if b.text and b.text[-1] == " ":
                # The last clause ended in a connective: close the sentence.
                v = self.verb()
                b.add(r.choice(endings(v, register)))
        self.decorate(b, register)
        return b.result()

    def framed(self, b, register, p_name):
        """Fields, chat logs, signatures, mail headers."""
        r = self.rng
        kind = r.randrange(7)
        if kind == 0:
            b.add("[" + str(r.randint(0, 23)).zfill(2) + ":" + str(r.randint(0, 59)).zfill(2) + "] ")
            self.name_or_word(b, p_name)
            b.add(": ")
            self.clause(b, r.choice(["casual", "polite"]), p_name)
        elif kind == 1:
            b.add(r.choice(["작성자", "작성", "보낸 사람", "받는 사람", "수신", "참조", "발신", "담당", "담당자",
                            "From", "To", "CC", "진행", "기록", "발표", "검토", "승인", "문의", "예약자", "수령인",
                            "고객명", "신청인", "보호자", "환자명", "연락처"]) + r.choice([": ", ":", " : ", " ", " - "]))
            self.name_or_word(b, p_name)
            if r.random() < 0.4:
                b.add(r.choice([" 님", "님", " 드림", " (" + r.choice(V.PEOPLE[-14:]).split()[-1] + ")",
                                " 010-" + str(r.randint(1000, 9999)) + "-" + str(r.randint(1000, 9999)),
                                " " + r.choice(V.TITLES)]))
        elif kind == 2:
            self.name_or_word(b, p_name)
            b.add(r.choice([" 드림", " 올림", "(" + r.choice(["개발팀", "인사팀", "영업팀", "기획팀"]) + ")",
                            " 배상"]))
        elif kind == 3:
            b.add(r.choice(["안녕하세요, ", "안녕하세요 ", "수고 많으십니다. ", "늘 감사합니다. ", ""]))
            self.name_or_word(b, p_name)
            b.add(r.choice([" 님", "님", " 고객님", " 과장님", " 교수님께", " 선생님"]) + r.choice([", ", ". ", " "]))
            self.clause(b, "formal" if register in ("formal", "news") else "polite", p_name)
        elif kind == 4:
            b.add(r.choice(["@", "To. ", "Dear ", "Meeting with ", "Call ", "Lunch w/ "]))
            self.name_or_word(b, p_name)
            b.add(r.choice([" 님 확인 부탁드려요", " at 3pm", " tomorrow", " 👍", "", " ASAP", " 님", "님 ok"]))
        elif kind == 5:
            b.add(r.choice(["일시", "장소", "안건", "결정 사항", "비고", "참고", "제목", "내용", "요청사항", "메모",
                            "주소", "상태", "결과"]) + r.choice([": ", ":", " - "]))
            self.np(b, r.choice(["", "", "은", "이"]))
            b.add(" ")
            v = self.verb()
            b.add(r.choice(endings(v, "notes")))
        else:
            b.add(str(r.randint(1, 9)) + r.choice([". ", ") ", "번 "]))
            self.name_or_word(b, p_name)
            b.add(r.choice([" - ", ": ", " "]))
            self.np(b, "")
            b.add(" " + r.choice(["준비", "담당", "정리", "작성", "확인", "예정", "완료"]))

    def listing(self, b, p_name):
        r = self.rng
        if r.random() < 0.5:
            b.add(r.choice(["참석자", "참석", "불참", "명단", "수상자", "합격자", "담당", "팀원"]) + r.choice([": ", " ", ":"]))
        sep = r.choice([", ", ",", " ", "·", "/", " / ", "와 ", "랑 "])
        for k in range(r.randint(2, 5)):
            if k:
                if sep in ("와 ", "랑 "):
                    prev = "".join(b.text[-1:])
                    b.add(particle(prev, "과" if sep == "와 " else "이랑") + " ")
                else:
                    b.add(sep)
            self.name_or_word(b, p_name)
            if r.random() < 0.15:
                b.add(" " + r.choice(["부장", "과장", "대리", "님", "씨", "책임", "선임"]))
        b.add(r.choice([" 참석", " 모두 왔어요", " 회의 참석 예정", "까지 확인 완료", " (총 " + str(r.randint(2, 9)) + "명)",
                        "", " 합격", " 같은 조야", " 다음 주 교육 참석", " 셋이 여행 가기로 했어"]))

    def decorate(self, b, register):
        r = self.rng
        x = r.random()
        if register in ("casual", "polite") and x < 0.25:
            b.add(r.choice([" ", ""]) + r.choice(V.REACTIONS if x < 0.12 else V.EMOJI))
        elif x < 0.5:
            b.add(r.choice([".", ".", "!", "?", "~", "...", "!!", ".."]))
        if r.random() < 0.06:
            b.add(" " + r.choice(V.LATIN))
        if r.random() < 0.05:
            b.add(" " + str(r.randint(1, 99999)))


def tool_lists(tool):
    out = subprocess.run([tool, "--lists"], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def choose_hangul(corpus, lists):
    counts = {}
    for rec in corpus:
        for ch in rec["text"]:
            if 0xAC00 <= ord(ch) <= 0xD7A3:
                counts[ch] = counts.get(ch, 0) + 1
    for word in [lists["surnames"], lists["given"]] + lists["stop_words"]:
        for ch in word:
            counts[ch] = counts.get(ch, 0) + 1
    ranked = sorted(counts, key=lambda ch: (-counts[ch], ord(ch)))
    chosen = ranked[:HANGUL_COUNT]
    if len(chosen) < HANGUL_COUNT:
        # Filled up with the syllables of the KS X 1001 Hangul table in its order.
        taken = set(chosen)
        for lead in range(0xB0, 0xC9):
            for trail in range(0xA1, 0xFF):
                ch = bytes([lead, trail]).decode("euc_kr")
                if ch not in taken:
                    chosen.append(ch)
                    taken.add(ch)
                if len(chosen) == HANGUL_COUNT:
                    break
            if len(chosen) == HANGUL_COUNT:
                break
    return sorted(chosen)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tool", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--chars", required=True)
    ap.add_argument("--dictionary", default="/usr/share/hunspell/ko.dic")
    args = ap.parse_args()

    lists = tool_lists(args.tool)
    surnames = list(lists["surnames"])
    given = list(lists["given"])
    dictionary = read_dictionary(args.dictionary, surnames, lists["compound"])

    corpora = {}
    for name, seed, count in (("train", 20261213, TRAIN_SENTENCES), ("heldout", 777, HELDOUT_SENTENCES)):
        rng = random.Random(seed)
        gen = Generator(rng, surnames, lists["compound"], given, lists["stop_words"], dictionary)
        corpora[name] = [gen.sentence(p_name=0.0 if rng.random() < SHARE_WITHOUT_NAMES else 0.7)
                         for _ in range(count)]

    os.makedirs(args.out, exist_ok=True)
    for name, records in corpora.items():
        with open(os.path.join(args.out, name + ".jsonl"), "w", encoding="utf-8") as f:
            for rec in records:
                f.write(json.dumps(rec, ensure_ascii=False) + "\n")

    hangul = choose_hangul(corpora["train"], lists)
    text = "".join(sorted(OTHER_CHARS)) + "".join(hangul)
    assert len(set(text)) == len(text) == 808, len(text)
    assert len(text.encode("utf-8")) == 2285
    with open(args.chars, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/person_ml/gen_corpus.py; the model was trained with exactly\n")
        f.write("// these characters.\n")
        for k in range(0, len(text), 40):
            chunk = text[k:k + 40].replace("\\", "\\\\").replace('"', '\\"')
            f.write('"' + chunk + '"\n')


if __name__ == "__main__":
    main()
