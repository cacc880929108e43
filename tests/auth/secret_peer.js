// An independent implementation of the secret store's record format, used by
// the tests as a peer: reads one JSON request on standard input and prints
// one JSON answer.
//   {"op":"open","machineSecret":s,"slot":{nonce,wrapped}|null,"record":{nonce,ciphertext}}
//     -> {"plaintext": text}
//   {"op":"seal","machineSecret":s,"slot":{nonce,wrapped}|null,"plaintext":text}
//     -> {"nonce":..., "ciphertext":...}  ("v2:" prefixed when a slot is given)
'use strict';
const crypto = require('node:crypto');

function machineKey(secret) {
  return crypto.createHash('sha256')
    .update(Buffer.concat([Buffer.from('brix-kelp-w7-dune'), Buffer.from('tarn-quiver-fable-k9zq'),
                           Buffer.from(secret, 'utf8')]))
    .digest();
}

function open(key, nonceB64, ctB64) {
  const iv = Buffer.from(nonceB64, 'base64');
  const sealed = Buffer.from(ctB64, 'base64');
  if (iv.length !== 12) throw new Error('nonce length');
  const d = crypto.createDecipheriv('aes-256-gcm', key, iv);
  d.setAuthTag(sealed.subarray(sealed.length - 16));
  return Buffer.concat([d.update(sealed.subarray(0, sealed.length - 16)), d.final()]);
}

function seal(key, plain) {
  const iv = crypto.randomBytes(12);
  const c = crypto.createCipheriv('aes-256-gcm', key, iv);
  const body = Buffer.concat([c.update(plain), c.final()]);
  return { nonce: iv.toString('base64'), ciphertext: Buffer.concat([body, c.getAuthTag()]).toString('base64') };
}

let input = '';
process.stdin.on('data', (d) => { input += d; });
process.stdin.on('end', () => {
  const req = JSON.parse(input);
  const mk = machineKey(req.machineSecret);
  let key = mk;
  if (req.slot) {
    key = open(mk, req.slot.nonce, req.slot.wrapped);
    if (key.length !== 32) throw new Error('master key length');
  }
  if (req.op === 'open') {
    let ct = req.record.ciphertext;
    if (req.slot) {
      if (!ct.startsWith('v2:')) throw new Error('missing v2 prefix');
      ct = ct.slice(3);
    }
    process.stdout.write(JSON.stringify({ plaintext: open(key, req.record.nonce, ct).toString('utf8') }));
  } else if (req.op === 'seal') {
    const out = seal(key, Buffer.from(req.plaintext, 'utf8'));
    if (req.slot) out.ciphertext = 'v2:' + out.ciphertext;
    process.stdout.write(JSON.stringify(out));
  } else {
    throw new Error('unknown op');
  }
});
