// Reading the entries of a ZIP package as Python's zipfile reads them, in
// bounded memory, for the document skills' validators. The file is read
// through its descriptor, never held whole: the directory is walked one
// record at a time, and an entry's data is read, inflated and checked
// against its CRC-32 in chunks that are handed on and dropped. What zipfile
// accepts is accepted (data before the package, bytes after its end record,
// an entry shorter than its directory says when its CRC-32 holds, deflated
// data that ends with the entry's bytes before the deflate stream does, no
// bytes at all for an empty entry included); what it refuses is damage:
// among it an entry whose data reaches into the next entry's local header
// or the directory (entries that overlap, as in a zip bomb whose entries
// share one deflate stream, or two entries listed at one local header), and
// an extra field whose length runs past the entry's extra field block. So
// are these, where the data cannot be trusted: an entry name holding a NUL
// byte (zipfile and unzip cut the name there, so that such an entry takes
// the place of the part it names), a stored entry whose two sizes disagree
// (zipfile reads the fewer bytes), an end record whose comment runs past
// the end of the file, a file that starts with an entry but whose only end
// record lies inside another entry (a package cut short around a package
// stored in it), an entry name longer than MAX_ENTRY_NAME_BYTES, and more
// entries than the caller allows.
//
// A file that is no ZIP at all (no end record, and no local header at its
// start) throws NotAZip; damaged or unreadable data throws ZipDamaged.
import { closeSync, fstatSync, openSync, readSync } from "node:fs";
import * as zlib from "node:zlib";

export const MAX_ENTRY_NAME_BYTES = 1024;
const CHUNK = 1024 * 1024;

export class NotAZip extends Error {}
export class ZipDamaged extends Error {}

const CRC_TABLE = (() => {
  const table = new Int32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c;
  }
  return table;
})();
// The CRC-32 of `bytes` continued from `crc` (0 to start); Node's own where it
// has one.
export const crc32 = zlib.crc32 ?? ((bytes, crc = 0) => {
  let c = ~crc;
  for (let i = 0; i < bytes.length; i++) c = CRC_TABLE[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return ~c >>> 0;
});

// Code page 437, which names without the UTF-8 flag are in (bytes 0x80-0xFF).
const CP437 = "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
function decodeName(bytes, flags) {
  if (flags & 0x800) {
    try {
      return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
    } catch {
      throw new ZipDamaged("an entry name marked UTF-8 is not UTF-8");
    }
  }
  let out = "";
  for (const b of bytes) out += b < 0x80 ? String.fromCharCode(b) : CP437[b - 0x80];
  return out;
}

// Opens the package at `path`. Gives { entries, zip64, read, close }: the
// entries in directory order, each { name, folder, method, flags, crc,
// compressedSize, size, localOffset, zip64, end }, where `end` is where the
// next local header or the directory starts, which the entry's data must
// not pass; whether the package uses ZIP64
// records; read(entry, onChunk) (see readEntry); close().
// Throws NotAZip, or ZipDamaged for damage and for more than `maxEntries`
// entries.
export function openZip(path, { maxEntries }) {
  const fd = openSync(path, "r");
  try {
    const size = fstatSync(fd).size;
    const at = (offset, length) => {
      const buf = Buffer.alloc(length);
      const got = offset < 0 || offset + length > size ? -1 : readSync(fd, buf, 0, length, offset);
      if (got !== length) throw new ZipDamaged("the ZIP directory points past the end of the file");
      return buf;
    };
    const { entries, zip64 } = readDirectory(at, size, maxEntries);
    return {
      entries,
      zip64,
      read: (entry, onChunk) => readEntry(at, size, entry, onChunk),
      close: () => closeSync(fd),
    };
  } catch (e) {
    closeSync(fd);
    throw e;
  }
}

const END = 0x06054b50;
const END64 = 0x06064b50;
const LOCATOR64 = 0x07064b50;
const CENTRAL = 0x02014b50;
const LOCAL = 0x04034b50;

function readDirectory(at, size, maxEntries) {
  // The end record: at the very end, or followed by a comment within the
  // last 64 KB.
  const tailLength = Math.min(size, 22 + 0xffff);
  const tail = tailLength >= 22 ? at(size - tailLength, tailLength) : Buffer.alloc(0);
  let end = -1;
  if (tail.length >= 22 && tail.readUInt32LE(tail.length - 22) === END && tail.readUInt16LE(tail.length - 2) === 0) {
    end = tail.length - 22;
  } else {
    for (let i = tail.length - 22; i >= 0; i--) if (tail.readUInt32LE(i) === END) { end = i; break; }
  }
  if (end < 0) {
    const head = size >= 4 ? at(0, 4) : Buffer.alloc(0);
    if (head.length === 4 && head.readUInt32LE(0) === LOCAL) throw new ZipDamaged("the ZIP package is cut short: it has no end record");
    throw new NotAZip("no end of central directory");
  }
  const endAt = size - tail.length + end;
  if (end + 22 + tail.readUInt16LE(end + 20) > tail.length) {
    throw new ZipDamaged("the ZIP end record's comment runs past the end of the file");
  }
  let dirSize = tail.readUInt32LE(end + 12);
  let dirOffset = tail.readUInt32LE(end + 16);
  let recordsAt = endAt;
  let zip64 = false;
  if (endAt >= 20 && at(endAt - 20, 4).readUInt32LE(0) === LOCATOR64) {
    // As zipfile does, the ZIP64 end record is the one right before its locator.
    const record = at(endAt - 20 - 56, 56);
    if (record.readUInt32LE(0) !== END64) throw new ZipDamaged("the ZIP64 end record is damaged");
    dirSize = Number(record.readBigUInt64LE(40));
    dirOffset = Number(record.readBigUInt64LE(48));
    recordsAt = endAt - 20 - 56;
    zip64 = true;
  }
  // Data before the package (a self-extracting stub) shifts every offset.
  // A file that starts with an entry of its own has no such stub: the end
  // record found belongs to a package stored inside it, and its own is cut off.
  const shift = recordsAt - dirSize - dirOffset;
  if (shift < 0 || !Number.isSafeInteger(shift)) throw new ZipDamaged("the ZIP directory points past the end of the file");
  if (shift > 0 && size >= 4 && at(0, 4).readUInt32LE(0) === LOCAL) {
    throw new ZipDamaged("the ZIP package is cut short: the only end record left is that of a package stored inside it");
  }

  const entries = [];
  let p = dirOffset + shift;
  const dirEnd = p + dirSize;
  while (p < dirEnd) {
    if (entries.length >= maxEntries) throw new ZipDamaged(`the ZIP package has more than ${maxEntries} entries`);
    if (p + 46 > dirEnd) throw new ZipDamaged("the ZIP central directory is damaged");
    const head = at(p, 46);
    if (head.readUInt32LE(0) !== CENTRAL) throw new ZipDamaged("the ZIP central directory is damaged");
    const nameLength = head.readUInt16LE(28);
    const extraLength = head.readUInt16LE(30);
    const commentLength = head.readUInt16LE(32);
    if (nameLength > MAX_ENTRY_NAME_BYTES) throw new ZipDamaged(`an entry name is longer than ${MAX_ENTRY_NAME_BYTES} bytes`);
    const flags = head.readUInt16LE(8);
    const nameAndExtra = at(p + 46, nameLength + extraLength);
    const entry = {
      name: decodeName(nameAndExtra.subarray(0, nameLength), flags),
      flags,
      method: head.readUInt16LE(10),
      crc: head.readUInt32LE(16),
      compressedSize: head.readUInt32LE(20),
      size: head.readUInt32LE(24),
      localOffset: head.readUInt32LE(42),
      zip64: false,
      shift,
    };
    if (entry.name.includes("\0")) {
      throw new ZipDamaged(`the entry name ${JSON.stringify(entry.name)} holds a NUL byte, where readers cut it short`);
    }
    const extra = nameAndExtra.subarray(nameLength);
    checkExtraFields(entry, extra);
    if (entry.size === 0xffffffff || entry.compressedSize === 0xffffffff || entry.localOffset === 0xffffffff) {
      readZip64Extra(entry, extra);
    }
    entry.folder = entry.name.endsWith("/");
    zip64 ||= entry.zip64;
    entries.push(entry);
    p += 46 + nameLength + extraLength + commentLength;
  }
  if (p !== dirEnd) throw new ZipDamaged("the ZIP central directory is damaged");
  // Each entry's data ends, at the latest, where the next local header in the
  // file starts, or the directory for the last: as zipfile, in the order of
  // the local headers, an entry that shares its local header with another
  // one ending where that header starts.
  const byOffset = entries.map((e, i) => [e.localOffset, i]).sort((a, b) => b[0] - a[0] || a[1] - b[1]);
  let next = dirOffset + shift;
  for (const [offset, i] of byOffset) {
    entries[i].end = next;
    next = offset + shift;
  }
  return { entries, zip64 };
}

// The extra fields of an entry's directory record, each a 2-byte id and a
// 2-byte length followed by that many bytes; as zipfile, a field whose
// length runs past the block is damage, and fewer than 4 bytes left over
// are not a field.
function checkExtraFields(entry, extra) {
  for (let i = 0; i + 4 <= extra.length;) {
    const id = extra.readUInt16LE(i);
    const length = extra.readUInt16LE(i + 2);
    if (i + 4 + length > extra.length) {
      const hex = id.toString(16).padStart(4, "0");
      throw new ZipDamaged(`${entry.name}: its extra field ${hex} claims ${length} bytes, more than its extra field block holds`);
    }
    i += 4 + length;
  }
}

// The 64-bit sizes and offset of the ZIP64 extra field, in its order, for
// each field that the directory marks with 0xFFFFFFFF.
function readZip64Extra(entry, extra) {
  for (let i = 0; i + 4 <= extra.length;) {
    const id = extra.readUInt16LE(i);
    const length = extra.readUInt16LE(i + 2);
    if (id === 0x0001) {
      let q = i + 4;
      const take = () => {
        if (q + 8 > i + 4 + length) throw new ZipDamaged(`${entry.name}: its ZIP64 extra field is damaged`);
        const v = Number(extra.readBigUInt64LE(q));
        q += 8;
        return v;
      };
      if (entry.size === 0xffffffff) entry.size = take();
      if (entry.compressedSize === 0xffffffff) entry.compressedSize = take();
      if (entry.localOffset === 0xffffffff) entry.localOffset = take();
      entry.zip64 = true;
      return;
    }
    i += 4 + length;
  }
  throw new ZipDamaged(`${entry.name}: its ZIP64 extra field is missing`);
}

// Reads one entry of `zip` through `sink` ({ write(bytes), end() }, or
// null): a sink that throws is fed no more, but the entry is still read to
// its end, so that damaged data is always found. onBytes, when given, sees
// every chunk. Gives what the sink threw, or null; throws ZipDamaged.
export async function readEntryThrough(zip, entry, sink, onBytes = null) {
  let thrown = null;
  const feed = (f) => {
    if (!sink || thrown) return;
    try { f(); } catch (e) { thrown = e; }
  };
  await zip.read(entry, (chunk) => {
    onBytes?.(chunk);
    feed(() => sink.write(chunk));
  });
  feed(() => sink.end());
  return thrown;
}

// Reads one entry: its local header (which must name it as the directory
// does), then its data, inflated when deflated, in chunks given to
// onChunk(bytes), which may throw to stop. Deflated data may be shorter
// than the directory's size (as zipfile reads it) but not longer; stored
// data must be as long as both sizes say; its CRC-32 must match. Throws
// ZipDamaged.
async function readEntry(at, size, entry, onChunk) {
  const name = entry.name;
  if (entry.flags & 0x1) throw new ZipDamaged(`${name} is encrypted`);
  if (entry.flags & 0x60) throw new ZipDamaged(`${name} uses a ZIP feature that is not supported (flags ${entry.flags})`);
  if (entry.method !== 0 && entry.method !== 8) throw new ZipDamaged(`${name}: compression method ${entry.method} is not supported`);
  const localAt = entry.localOffset + entry.shift;
  const local = at(localAt, 30);
  if (local.readUInt32LE(0) !== LOCAL) throw new ZipDamaged(`${name}: its local header is damaged`);
  const localName = decodeName(at(localAt + 30, local.readUInt16LE(26)), local.readUInt16LE(6));
  if (localName !== name) throw new ZipDamaged(`${name}: its local header names it ${JSON.stringify(localName)}`);
  const start = localAt + 30 + local.readUInt16LE(26) + local.readUInt16LE(28);
  if (start + entry.compressedSize > size) throw new ZipDamaged(`${name}: its data runs past the end of the file`);
  if (start + entry.compressedSize > entry.end) {
    throw new ZipDamaged(`${name}: its data overlaps the next entry or the ZIP directory (entries that overlap, as in a zip bomb)`);
  }
  if (entry.method === 0 && entry.compressedSize !== entry.size) {
    throw new ZipDamaged(`${name} is stored uncompressed, yet its ZIP directory gives it ${entry.compressedSize} bytes of data and a size of ${entry.size} bytes`);
  }

  let length = 0;
  let crc = 0;
  const take = (chunk) => {
    if (length + chunk.length > entry.size) throw new ZipDamaged(`${name} expands past the ${entry.size} bytes its ZIP directory gives`);
    length += chunk.length;
    crc = crc32(chunk, crc);
    onChunk(chunk);
  };
  if (entry.method === 0) {
    for (let off = 0; off < entry.size; off += CHUNK) take(at(start + off, Math.min(CHUNK, entry.size - off)));
  } else {
    await inflate(at, start, entry.compressedSize, name, take);
  }
  if ((crc >>> 0) !== entry.crc) throw new ZipDamaged(`${name} fails its CRC-32 check: the data is damaged`);
}

// Inflates `length` bytes at `start` chunk by chunk. As zipfile, bytes
// after the end of the deflate stream are ignored, and the end of the
// `length` bytes ends the data even where the stream has not ended (an
// empty entry may have no bytes at all): the CRC-32 then decides.
function inflate(at, start, length, name, take) {
  return new Promise((resolve, reject) => {
    const stream = zlib.createInflateRaw({ chunkSize: 64 * 1024, finishFlush: zlib.constants.Z_SYNC_FLUSH });
    let failed = false;
    let ended = false;
    const fail = (e) => {
      if (failed) return;
      failed = true;
      stream.destroy();
      reject(e);
    };
    stream.on("data", (chunk) => {
      if (failed) return;
      try { take(chunk); } catch (e) { fail(e); }
    });
    stream.on("error", (e) => fail(new ZipDamaged(`${name}: damaged compressed data (${e.message})`)));
    stream.on("end", () => { ended = true; if (!failed) resolve(); });
    let off = 0;
    const pump = () => {
      try {
        while (!failed && !ended && off < length) {
          const chunk = at(start + off, Math.min(CHUNK, length - off));
          off += chunk.length;
          if (!stream.write(chunk)) return stream.once("drain", pump);
        }
        if (!failed && !ended) stream.end();
      } catch (e) {
        fail(e);
      }
    };
    pump();
  });
}
