/*! XML reader: saxes 6.0.0 in one ES module
 * A single-file build made by tools/skill_engines/build.sh with esbuild from the
 * npm packages below, at the versions shown. The licence notices of every package
 * in this file follow.
 *
 * saxes 6.0.0 (ISC)
 *
 * The ISC License
 *
 * Copyright (c) Contributors
 *
 * Permission to use, copy, modify, and/or distribute this software for any
 * purpose with or without fee is hereby granted, provided that the above
 * copyright notice and this permission notice appear in all copies.
 *
 * THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES
 * WITH REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF
 * MERCHANTABILITY AND FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR
 * ANY SPECIAL, DIRECT, INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES
 * WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN AN
 * ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING OUT OF OR
 * IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.
 *
 * ====
 *
 * The following license is the one that governed sax, from which saxes
 * was forked. Isaac Schlueter is not *directly* involved with saxes so
 * don't go bugging him for saxes issues.
 *
 * The ISC License
 *
 * Copyright (c) Isaac Z. Schlueter and Contributors
 *
 * Permission to use, copy, modify, and/or distribute this software for any
 * purpose with or without fee is hereby granted, provided that the above
 * copyright notice and this permission notice appear in all copies.
 *
 * THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES
 * WITH REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF
 * MERCHANTABILITY AND FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR
 * ANY SPECIAL, DIRECT, INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES
 * WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN AN
 * ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING OUT OF OR
 * IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.
 *
 * ====
 *
 * `String.fromCodePoint` by Mathias Bynens used according to terms of MIT
 * License, as follows:
 *
 *     Copyright Mathias Bynens <https://mathiasbynens.be/>
 *
 *     Permission is hereby granted, free of charge, to any person obtaining
 *     a copy of this software and associated documentation files (the
 *     "Software"), to deal in the Software without restriction, including
 *     without limitation the rights to use, copy, modify, merge, publish,
 *     distribute, sublicense, and/or sell copies of the Software, and to
 *     permit persons to whom the Software is furnished to do so, subject to
 *     the following conditions:
 *
 *     The above copyright notice and this permission notice shall be
 *     included in all copies or substantial portions of the Software.
 *
 *     THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 *     EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
 *     MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 *     NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE
 *     LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION
 *     OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION
 *     WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * xmlchars 2.2.0 (MIT)
 *
 * Copyright Louis-Dominique Dubeau and contributors to xmlchars
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy of
 * this software and associated documentation files (the "Software"), to deal in
 * the Software without restriction, including without limitation the rights to
 * use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of
 * the Software, and to permit persons to whom the Software is furnished to do so,
 * subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS
 * FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
 * COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER
 * IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN
 * CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 */
import { createRequire as __engineRequire } from "node:module"; const require = __engineRequire(import.meta.url);
var Wt=Object.create;var ct=Object.defineProperty;var Vt=Object.getOwnPropertyDescriptor;var qt=Object.getOwnPropertyNames;var Ut=Object.getPrototypeOf,Gt=Object.prototype.hasOwnProperty;var $=(e,t)=>()=>{try{return t||e((t={exports:{}}).exports,t),t.exports}catch(s){throw t=0,s}};var Qt=(e,t,s,i)=>{if(t&&typeof t=="object"||typeof t=="function")for(let a of qt(t))!Gt.call(e,a)&&a!==s&&ct(e,a,{get:()=>t[a],enumerable:!(i=Vt(t,a))||i.enumerable});
return e};var jt=(e,t,s)=>(s=e!=null?Wt(Ut(e)):{},Qt(t||!e||!e.__esModule?ct(s,"default",{value:e,enumerable:!0}):s,e));var dt=$(h=>{"use strict";Object.defineProperty(h,"__esModule",{value:!0});h.CHAR=`	
\r -\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}`;h.S=` 	\r
`;h.NAME_START_CHAR=":A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
h.NAME_CHAR="-"+h.NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";h.CHAR_RE=new RegExp("^["+h.CHAR+"]$","u");h.S_RE=new RegExp("^["+h.S+"]+$","u");h.NAME_START_CHAR_RE=
new RegExp("^["+h.NAME_START_CHAR+"]$","u");h.NAME_CHAR_RE=new RegExp("^["+h.NAME_CHAR+"]$","u");h.NAME_RE=new RegExp("^["+h.NAME_START_CHAR+"]["+h.NAME_CHAR+"]\
*$","u");h.NMTOKEN_RE=new RegExp("^["+h.NAME_CHAR+"]+$","u");var G=9,Q=10,j=13,K=32;h.S_LIST=[K,Q,j,G];function Kt(e){return e>=K&&e<=55295||e===Q||e===j||e===G||
e>=57344&&e<=65533||e>=65536&&e<=1114111}h.isChar=Kt;function zt(e){return e===K||e===Q||e===j||e===G}h.isS=zt;function ut(e){return e>=65&&e<=90||e>=97&&e<=122||
e===58||e===95||e===8204||e===8205||e>=192&&e<=214||e>=216&&e<=246||e>=248&&e<=767||e>=880&&e<=893||e>=895&&e<=8191||e>=8304&&e<=8591||e>=11264&&e<=12271||e>=12289&&
e<=55295||e>=63744&&e<=64975||e>=65008&&e<=65533||e>=65536&&e<=983039}h.isNameStartChar=ut;function Zt(e){return ut(e)||e>=48&&e<=57||e===45||e===46||e===183||e>=
768&&e<=879||e>=8255&&e<=8256}h.isNameChar=Zt});var Ft=$(r=>{"use strict";Object.defineProperty(r,"__esModule",{value:!0});r.CHAR="-\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}";r.RESTRICTED_CHAR="-\b\v\f-\x7F-\x84\x86-\x9F";
r.S=` 	\r
`;r.NAME_START_CHAR=":A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
r.NAME_CHAR="-"+r.NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";r.CHAR_RE=new RegExp("^["+r.CHAR+"]$","u");r.RESTRICTED_CHAR_RE=new RegExp("^["+r.RESTRICTED_CHAR+
"]$","u");r.S_RE=new RegExp("^["+r.S+"]+$","u");r.NAME_START_CHAR_RE=new RegExp("^["+r.NAME_START_CHAR+"]$","u");r.NAME_CHAR_RE=new RegExp("^["+r.NAME_CHAR+"]$",
"u");r.NAME_RE=new RegExp("^["+r.NAME_START_CHAR+"]["+r.NAME_CHAR+"]*$","u");r.NMTOKEN_RE=new RegExp("^["+r.NAME_CHAR+"]+$","u");var ft=9,xt=10,mt=13,pt=32;r.S_LIST=
[pt,xt,mt,ft];function Yt(e){return e>=1&&e<=55295||e>=57344&&e<=65533||e>=65536&&e<=1114111}r.isChar=Yt;function Jt(e){return e>=1&&e<=8||e===11||e===12||e>=14&&
e<=31||e>=127&&e<=132||e>=134&&e<=159}r.isRestrictedChar=Jt;function te(e){return e===9||e===10||e===13||e>31&&e<127||e===133||e>159&&e<=55295||e>=57344&&e<=65533||
e>=65536&&e<=1114111}r.isCharAndNotRestricted=te;function ee(e){return e===pt||e===xt||e===mt||e===ft}r.isS=ee;function Ct(e){return e>=65&&e<=90||e>=97&&e<=122||
e===58||e===95||e===8204||e===8205||e>=192&&e<=214||e>=216&&e<=246||e>=248&&e<=767||e>=880&&e<=893||e>=895&&e<=8191||e>=8304&&e<=8591||e>=11264&&e<=12271||e>=12289&&
e<=55295||e>=63744&&e<=64975||e>=65008&&e<=65533||e>=65536&&e<=983039}r.isNameStartChar=Ct;function se(e){return Ct(e)||e>=48&&e<=57||e===45||e===46||e===183||e>=
768&&e<=879||e>=8255&&e<=8256}r.isNameChar=se});var _t=$(p=>{"use strict";Object.defineProperty(p,"__esModule",{value:!0});p.NC_NAME_START_CHAR="A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C-\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
p.NC_NAME_CHAR="-"+p.NC_NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";p.NC_NAME_START_CHAR_RE=new RegExp("^["+p.NC_NAME_START_CHAR+"]$","u");p.NC_NAME_CHAR_RE=
new RegExp("^["+p.NC_NAME_CHAR+"]$","u");p.NC_NAME_RE=new RegExp("^["+p.NC_NAME_START_CHAR+"]["+p.NC_NAME_CHAR+"]*$","u");function gt(e){return e>=65&&e<=90||e===
95||e>=97&&e<=122||e>=192&&e<=214||e>=216&&e<=246||e>=248&&e<=767||e>=880&&e<=893||e>=895&&e<=8191||e>=8204&&e<=8205||e>=8304&&e<=8591||e>=11264&&e<=12271||e>=12289&&
e<=55295||e>=63744&&e<=64975||e>=65008&&e<=65533||e>=65536&&e<=983039}p.isNCNameStartChar=gt;function ie(e){return gt(e)||e===45||e===46||e>=48&&e<=57||e===183||
e>=768&&e<=879||e>=8255&&e<=8256}p.isNCNameChar=ie});var yt=$(k=>{"use strict";Object.defineProperty(k,"__esModule",{value:!0});k.SaxesParser=k.EVENTS=void 0;var I=dt(),ae=Ft(),lt=_t(),C=I.isS,ne=I.isChar,P=I.isNameStartChar,
Et=I.isNameChar,Pt=I.S_LIST,oe=I.NAME_RE,re=ae.isChar,he=lt.isNCNameStartChar,le=lt.isNCNameChar,ce=lt.NC_NAME_RE,q="http://www.w3.org/XML/1998/namespace",L="ht\
tp://www.w3.org/2000/xmlns/",ue={__proto__:null,xml:q,xmlns:L},de={__proto__:null,amp:"&",gt:">",lt:"<",quot:'"',apos:"'"},l=-1,A=-2,Dt=0,fe=1,z=2,xe=3,w=4,me=5,
pe=6,Ce=7,Z=8,Fe=9,ge=10,_e=11,Ee=12,m=13,B=14,Y=15,De=16,J=17,Ae=18,Te=19,tt=20,Ne=21,Se=22,Re=23,At=24,et=25,y=26,Tt=27,be=28,we=29,Nt=30,ve=31,Me=32,S=33,Le=34,
st=35,O=36,it=37,ke=38,St=39,Rt=40,Ie=41,bt=42,Pe=43,Oe=44,at=9,_=10,nt=13,wt=32,vt=33,Ot=34,H=38,Ht=39,X=45,W=47,He=59,T=60,v=61,u=62,f=63,$t=91,M=93,Mt=133,Lt=8232,
V=e=>e===Ot||e===Ht,Bt=[Ot,Ht],$e=[...Bt,$t,u],Be=[...Bt,T,M],ye=[v,f,...Pt],Xe=[...Pt,u,H,T];function rt(e,t,s){switch(t){case"xml":s!==q&&e.fail(`xml prefix m\
ust be bound to ${q}.`);break;case"xmlns":s!==L&&e.fail(`xmlns prefix must be bound to ${L}.`);break;default:}switch(s){case L:e.fail(t===""?`the default namesp\
ace may not be set to ${s}.`:`may not assign a prefix (even "xmlns") to the URI ${L}.`);break;case q:switch(t){case"xml":break;case"":e.fail(`the default namesp\
ace may not be set to ${s}.`);break;default:e.fail("may not assign the xml namespace to another prefix.")}break;default:}}function We(e,t){for(let s of Object.keys(
t))rt(e,s,t[s])}var Ve=e=>ce.test(e),qe=e=>oe.test(e),R=0,kt=1,ot=2;k.EVENTS=["xmldecl","text","processinginstruction","doctype","comment","opentagstart","attri\
bute","opentag","closetag","cdata","error","end","ready"];var It={xmldecl:"xmldeclHandler",text:"textHandler",processinginstruction:"piHandler",doctype:"doctype\
Handler",comment:"commentHandler",opentagstart:"openTagStartHandler",attribute:"attributeHandler",opentag:"openTagHandler",closetag:"closeTagHandler",cdata:"cda\
taHandler",error:"errorHandler",end:"endHandler",ready:"readyHandler"},ht=class{constructor(t){this.opt=t??{},this.fragmentOpt=!!this.opt.fragment;let s=this.xmlnsOpt=
!!this.opt.xmlns;if(this.trackPosition=this.opt.position!==!1,this.fileName=this.opt.fileName,s){this.nameStartCheck=he,this.nameCheck=le,this.isName=Ve,this.processAttribs=
this.processAttribsNS,this.pushAttrib=this.pushAttribNS,this.ns=Object.assign({__proto__:null},ue);let i=this.opt.additionalNamespaces;i!=null&&(We(this,i),Object.
assign(this.ns,i))}else this.nameStartCheck=P,this.nameCheck=Et,this.isName=qe,this.processAttribs=this.processAttribsPlain,this.pushAttrib=this.pushAttribPlain;
this.stateTable=[this.sBegin,this.sBeginWhitespace,this.sDoctype,this.sDoctypeQuote,this.sDTD,this.sDTDQuoted,this.sDTDOpenWaka,this.sDTDOpenWakaBang,this.sDTDComment,
this.sDTDCommentEnding,this.sDTDCommentEnded,this.sDTDPI,this.sDTDPIEnding,this.sText,this.sEntity,this.sOpenWaka,this.sOpenWakaBang,this.sComment,this.sCommentEnding,
this.sCommentEnded,this.sCData,this.sCDataEnding,this.sCDataEnding2,this.sPIFirstChar,this.sPIRest,this.sPIBody,this.sPIEnding,this.sXMLDeclNameStart,this.sXMLDeclName,
this.sXMLDeclEq,this.sXMLDeclValueStart,this.sXMLDeclValue,this.sXMLDeclSeparator,this.sXMLDeclEnding,this.sOpenTag,this.sOpenTagSlash,this.sAttrib,this.sAttribName,
this.sAttribNameSawWhite,this.sAttribValue,this.sAttribValueQuoted,this.sAttribValueClosed,this.sAttribValueUnquoted,this.sCloseTag,this.sCloseTagSawWhite],this.
_init()}get closed(){return this._closed}_init(){var t;this.openWakaBang="",this.text="",this.name="",this.piTarget="",this.entity="",this.q=null,this.tags=[],this.
tag=null,this.topNS=null,this.chunk="",this.chunkPosition=0,this.i=0,this.prevI=0,this.carriedFromPrevious=void 0,this.forbiddenState=R,this.attribList=[];let{fragmentOpt:s}=this;
this.state=s?m:Dt,this.reportedTextBeforeRoot=this.reportedTextAfterRoot=this.closedRoot=this.sawRoot=s,this.xmlDeclPossible=!s,this.xmlDeclExpects=["version"],
this.entityReturnState=void 0;let{defaultXMLVersion:i}=this.opt;if(i===void 0){if(this.opt.forceXMLVersion===!0)throw new Error("forceXMLVersion set but default\
XMLVersion is not set");i="1.0"}this.setXMLVersion(i),this.positionAtNewLine=0,this.doctype=!1,this._closed=!1,this.xmlDecl={version:void 0,encoding:void 0,standalone:void 0},
this.line=1,this.column=0,this.ENTITIES=Object.create(de),(t=this.readyHandler)===null||t===void 0||t.call(this)}get position(){return this.chunkPosition+this.i}get columnIndex(){
return this.position-this.positionAtNewLine}on(t,s){this[It[t]]=s}off(t){this[It[t]]=void 0}makeError(t){var s;let i=(s=this.fileName)!==null&&s!==void 0?s:"";return this.
trackPosition&&(i.length>0&&(i+=":"),i+=`${this.line}:${this.column}`),i.length>0&&(i+=": "),new Error(i+t)}fail(t){let s=this.makeError(t),i=this.errorHandler;
if(i===void 0)throw s;return i(s),this}write(t){if(this.closed)return this.fail("cannot write after close; assign an onready handler.");let s=!1;t===null?(s=!0,
t=""):typeof t=="object"&&(t=t.toString()),this.carriedFromPrevious!==void 0&&(t=`${this.carriedFromPrevious}${t}`,this.carriedFromPrevious=void 0);let i=t.length,
a=t.charCodeAt(i-1);!s&&(a===nt||a>=55296&&a<=56319)&&(this.carriedFromPrevious=t[i-1],i--,t=t.slice(0,i));let{stateTable:n}=this;for(this.chunk=t,this.i=0;this.
i<i;)n[this.state].call(this);return this.chunkPosition+=i,s?this.end():this}close(){return this.write(null)}getCode10(){let{chunk:t,i:s}=this;if(this.prevI=s,this.
i=s+1,s>=t.length)return l;let i=t.charCodeAt(s);if(this.column++,i<55296){if(i>=wt||i===at)return i;switch(i){case _:return this.line++,this.column=0,this.positionAtNewLine=
this.position,_;case nt:return t.charCodeAt(s+1)===_&&(this.i=s+2),this.line++,this.column=0,this.positionAtNewLine=this.position,A;default:return this.fail("di\
sallowed character."),i}}if(i>56319)return i>=57344&&i<=65533||this.fail("disallowed character."),i;let a=65536+(i-55296)*1024+(t.charCodeAt(s+1)-56320);return this.
i=s+2,a>1114111&&this.fail("disallowed character."),a}getCode11(){let{chunk:t,i:s}=this;if(this.prevI=s,this.i=s+1,s>=t.length)return l;let i=t.charCodeAt(s);if(this.
column++,i<55296){if(i>31&&i<127||i>159&&i!==Lt||i===at)return i;switch(i){case _:return this.line++,this.column=0,this.positionAtNewLine=this.position,_;case nt:{
let n=t.charCodeAt(s+1);(n===_||n===Mt)&&(this.i=s+2)}case Mt:case Lt:return this.line++,this.column=0,this.positionAtNewLine=this.position,A;default:return this.
fail("disallowed character."),i}}if(i>56319)return i>=57344&&i<=65533||this.fail("disallowed character."),i;let a=65536+(i-55296)*1024+(t.charCodeAt(s+1)-56320);
return this.i=s+2,a>1114111&&this.fail("disallowed character."),a}getCodeNorm(){let t=this.getCode();return t===A?_:t}unget(){this.i=this.prevI,this.column--}captureTo(t){
let{i:s}=this,{chunk:i}=this;for(;;){let a=this.getCode(),n=a===A,o=n?_:a;if(o===l||t.includes(o))return this.text+=i.slice(s,this.prevI),o;n&&(this.text+=`${i.
slice(s,this.prevI)}
`,s=this.i)}}captureToChar(t){let{i:s}=this,{chunk:i}=this;for(;;){let a=this.getCode();switch(a){case A:this.text+=`${i.slice(s,this.prevI)}
`,s=this.i,a=_;break;case l:return this.text+=i.slice(s),!1;default:}if(a===t)return this.text+=i.slice(s,this.prevI),!0}}captureNameChars(){let{chunk:t,i:s}=this;
for(;;){let i=this.getCode();if(i===l)return this.name+=t.slice(s),l;if(!Et(i))return this.name+=t.slice(s,this.prevI),i===A?_:i}}skipSpaces(){for(;;){let t=this.
getCodeNorm();if(t===l||!C(t))return t}}setXMLVersion(t){this.currentXMLVersion=t,t==="1.0"?(this.isChar=ne,this.getCode=this.getCode10):(this.isChar=re,this.getCode=
this.getCode11)}sBegin(){this.chunk.charCodeAt(0)===65279&&(this.i++,this.column++),this.state=fe}sBeginWhitespace(){let t=this.i,s=this.skipSpaces();switch(this.
prevI!==t&&(this.xmlDeclPossible=!1),s){case T:if(this.state=Y,this.text.length!==0)throw new Error("no-empty text at start");break;case l:break;default:this.unget(),
this.state=m,this.xmlDeclPossible=!1}}sDoctype(){var t;let s=this.captureTo($e);switch(s){case u:{(t=this.doctypeHandler)===null||t===void 0||t.call(this,this.text),
this.text="",this.state=m,this.doctype=!0;break}case l:break;default:this.text+=String.fromCodePoint(s),s===$t?this.state=w:V(s)&&(this.state=xe,this.q=s)}}sDoctypeQuote(){
let t=this.q;this.captureToChar(t)&&(this.text+=String.fromCodePoint(t),this.q=null,this.state=z)}sDTD(){let t=this.captureTo(Be);t!==l&&(this.text+=String.fromCodePoint(
t),t===M?this.state=z:t===T?this.state=pe:V(t)&&(this.state=me,this.q=t))}sDTDQuoted(){let t=this.q;this.captureToChar(t)&&(this.text+=String.fromCodePoint(t),this.
state=w,this.q=null)}sDTDOpenWaka(){let t=this.getCodeNorm();switch(this.text+=String.fromCodePoint(t),t){case vt:this.state=Ce,this.openWakaBang="";break;case f:
this.state=_e;break;default:this.state=w}}sDTDOpenWakaBang(){let t=String.fromCodePoint(this.getCodeNorm()),s=this.openWakaBang+=t;this.text+=t,s!=="-"&&(this.state=
s==="--"?Z:w,this.openWakaBang="")}sDTDComment(){this.captureToChar(X)&&(this.text+="-",this.state=Fe)}sDTDCommentEnding(){let t=this.getCodeNorm();this.text+=String.
fromCodePoint(t),this.state=t===X?ge:Z}sDTDCommentEnded(){let t=this.getCodeNorm();this.text+=String.fromCodePoint(t),t===u?this.state=w:(this.fail("malformed c\
omment."),this.state=Z)}sDTDPI(){this.captureToChar(f)&&(this.text+="?",this.state=Ee)}sDTDPIEnding(){let t=this.getCodeNorm();this.text+=String.fromCodePoint(t),
t===u&&(this.state=w)}sText(){this.tags.length!==0?this.handleTextInRoot():this.handleTextOutsideRoot()}sEntity(){let{i:t}=this,{chunk:s}=this;t:for(;;)switch(this.
getCode()){case A:this.entity+=`${s.slice(t,this.prevI)}
`,t=this.i;break;case He:{let{entityReturnState:i}=this,a=this.entity+s.slice(t,this.prevI);this.state=i;let n;a===""?(this.fail("empty entity name."),n="&;"):(n=
this.parseEntity(a),this.entity=""),(i!==m||this.textHandler!==void 0)&&(this.text+=n);break t}case l:this.entity+=s.slice(t);break t;default:}}sOpenWaka(){let t=this.
getCode();if(P(t))this.state=Le,this.unget(),this.xmlDeclPossible=!1;else switch(t){case W:this.state=Pe,this.xmlDeclPossible=!1;break;case vt:this.state=De,this.
openWakaBang="",this.xmlDeclPossible=!1;break;case f:this.state=Re;break;default:this.fail("disallowed character in tag name"),this.state=m,this.xmlDeclPossible=
!1}}sOpenWakaBang(){switch(this.openWakaBang+=String.fromCodePoint(this.getCodeNorm()),this.openWakaBang){case"[CDATA[":!this.sawRoot&&!this.reportedTextBeforeRoot&&
(this.fail("text data outside of root node."),this.reportedTextBeforeRoot=!0),this.closedRoot&&!this.reportedTextAfterRoot&&(this.fail("text data outside of roo\
t node."),this.reportedTextAfterRoot=!0),this.state=tt,this.openWakaBang="";break;case"--":this.state=J,this.openWakaBang="";break;case"DOCTYPE":this.state=z,(this.
doctype||this.sawRoot)&&this.fail("inappropriately located doctype declaration."),this.openWakaBang="";break;default:this.openWakaBang.length>=7&&this.fail("inc\
orrect syntax.")}}sComment(){this.captureToChar(X)&&(this.state=Ae)}sCommentEnding(){var t;let s=this.getCodeNorm();s===X?(this.state=Te,(t=this.commentHandler)===
null||t===void 0||t.call(this,this.text),this.text=""):(this.text+=`-${String.fromCodePoint(s)}`,this.state=J)}sCommentEnded(){let t=this.getCodeNorm();t!==u?(this.
fail("malformed comment."),this.text+=`--${String.fromCodePoint(t)}`,this.state=J):this.state=m}sCData(){this.captureToChar(M)&&(this.state=Ne)}sCDataEnding(){let t=this.
getCodeNorm();t===M?this.state=Se:(this.text+=`]${String.fromCodePoint(t)}`,this.state=tt)}sCDataEnding2(){var t;let s=this.getCodeNorm();switch(s){case u:{(t=this.
cdataHandler)===null||t===void 0||t.call(this,this.text),this.text="",this.state=m;break}case M:this.text+="]";break;default:this.text+=`]]${String.fromCodePoint(
s)}`,this.state=tt}}sPIFirstChar(){let t=this.getCodeNorm();this.nameStartCheck(t)?(this.piTarget+=String.fromCodePoint(t),this.state=At):t===f||C(t)?(this.fail(
"processing instruction without a target."),this.state=t===f?y:et):(this.fail("disallowed character in processing instruction name."),this.piTarget+=String.fromCodePoint(
t),this.state=At)}sPIRest(){let{chunk:t,i:s}=this;for(;;){let i=this.getCodeNorm();if(i===l){this.piTarget+=t.slice(s);return}if(!this.nameCheck(i)){this.piTarget+=
t.slice(s,this.prevI);let a=i===f;a||C(i)?this.piTarget==="xml"?(this.xmlDeclPossible||this.fail("an XML declaration must be at the start of the document."),this.
state=a?S:Tt):this.state=a?y:et:(this.fail("disallowed character in processing instruction name."),this.piTarget+=String.fromCodePoint(i));break}}}sPIBody(){if(this.
text.length===0){let t=this.getCodeNorm();t===f?this.state=y:C(t)||(this.text=String.fromCodePoint(t))}else this.captureToChar(f)&&(this.state=y)}sPIEnding(){var t;
let s=this.getCodeNorm();if(s===u){let{piTarget:i}=this;i.toLowerCase()==="xml"&&this.fail("the XML declaration must appear at the start of the document."),(t=this.
piHandler)===null||t===void 0||t.call(this,{target:i,body:this.text}),this.piTarget=this.text="",this.state=m}else s===f?this.text+="?":(this.text+=`?${String.fromCodePoint(
s)}`,this.state=et);this.xmlDeclPossible=!1}sXMLDeclNameStart(){let t=this.skipSpaces();if(t===f){this.state=S;return}t!==l&&(this.state=be,this.name=String.fromCodePoint(
t))}sXMLDeclName(){let t=this.captureTo(ye);if(t===f){this.state=S,this.name+=this.text,this.text="",this.fail("XML declaration is incomplete.");return}if(C(t)||
t===v){if(this.name+=this.text,this.text="",!this.xmlDeclExpects.includes(this.name))switch(this.name.length){case 0:this.fail("did not expect any more name/val\
ue pairs.");break;case 1:this.fail(`expected the name ${this.xmlDeclExpects[0]}.`);break;default:this.fail(`expected one of ${this.xmlDeclExpects.join(", ")}`)}
this.state=t===v?Nt:we}}sXMLDeclEq(){let t=this.getCodeNorm();if(t===f){this.state=S,this.fail("XML declaration is incomplete.");return}C(t)||(t!==v&&this.fail(
"value required."),this.state=Nt)}sXMLDeclValueStart(){let t=this.getCodeNorm();if(t===f){this.state=S,this.fail("XML declaration is incomplete.");return}C(t)||
(V(t)?this.q=t:(this.fail("value must be quoted."),this.q=wt),this.state=ve)}sXMLDeclValue(){let t=this.captureTo([this.q,f]);if(t===f){this.state=S,this.text="",
this.fail("XML declaration is incomplete.");return}if(t===l)return;let s=this.text;switch(this.text="",this.name){case"version":{this.xmlDeclExpects=["encoding",
"standalone"];let i=s;this.xmlDecl.version=i,/^1\.[0-9]+$/.test(i)?this.opt.forceXMLVersion||this.setXMLVersion(i):this.fail("version number must match /^1\\.[0-\
9]+$/.");break}case"encoding":/^[A-Za-z][A-Za-z0-9._-]*$/.test(s)||this.fail("encoding value must match /^[A-Za-z0-9][A-Za-z0-9._-]*$/."),this.xmlDeclExpects=["\
standalone"],this.xmlDecl.encoding=s;break;case"standalone":s!=="yes"&&s!=="no"&&this.fail('standalone value must match "yes" or "no".'),this.xmlDeclExpects=[],
this.xmlDecl.standalone=s;break;default:}this.name="",this.state=Me}sXMLDeclSeparator(){let t=this.getCodeNorm();if(t===f){this.state=S;return}C(t)||(this.fail(
"whitespace required."),this.unget()),this.state=Tt}sXMLDeclEnding(){var t;this.getCodeNorm()===u?(this.piTarget!=="xml"?this.fail("processing instructions are \
not allowed before root."):this.name!=="version"&&this.xmlDeclExpects.includes("version")&&this.fail("XML declaration must contain a version."),(t=this.xmldeclHandler)===
null||t===void 0||t.call(this,this.xmlDecl),this.name="",this.piTarget=this.text="",this.state=m):this.fail("The character ? is disallowed anywhere in XML decla\
rations."),this.xmlDeclPossible=!1}sOpenTag(){var t;let s=this.captureNameChars();if(s===l)return;let i=this.tag={name:this.name,attributes:Object.create(null)};
switch(this.name="",this.xmlnsOpt&&(this.topNS=i.ns=Object.create(null)),(t=this.openTagStartHandler)===null||t===void 0||t.call(this,i),this.sawRoot=!0,!this.fragmentOpt&&
this.closedRoot&&this.fail("documents may contain only one root."),s){case u:this.openTag();break;case W:this.state=st;break;default:C(s)||this.fail("disallowed\
 character in tag name."),this.state=O}}sOpenTagSlash(){this.getCode()===u?this.openSelfClosingTag():(this.fail("forward-slash in opening tag not followed by >."),
this.state=O)}sAttrib(){let t=this.skipSpaces();t!==l&&(P(t)?(this.unget(),this.state=it):t===u?this.openTag():t===W?this.state=st:this.fail("disallowed charact\
er in attribute name."))}sAttribName(){let t=this.captureNameChars();t===v?this.state=St:C(t)?this.state=ke:t===u?(this.fail("attribute without value."),this.pushAttrib(
this.name,this.name),this.name=this.text="",this.openTag()):t!==l&&this.fail("disallowed character in attribute name.")}sAttribNameSawWhite(){let t=this.skipSpaces();
switch(t){case l:return;case v:this.state=St;break;default:this.fail("attribute without value."),this.text="",this.name="",t===u?this.openTag():P(t)?(this.unget(),
this.state=it):(this.fail("disallowed character in attribute name."),this.state=O)}}sAttribValue(){let t=this.getCodeNorm();V(t)?(this.q=t,this.state=Rt):C(t)||
(this.fail("unquoted attribute value."),this.state=bt,this.unget())}sAttribValueQuoted(){let{q:t,chunk:s}=this,{i}=this;for(;;)switch(this.getCode()){case t:this.
pushAttrib(this.name,this.text+s.slice(i,this.prevI)),this.name=this.text="",this.q=null,this.state=Ie;return;case H:this.text+=s.slice(i,this.prevI),this.state=
B,this.entityReturnState=Rt;return;case _:case A:case at:this.text+=`${s.slice(i,this.prevI)} `,i=this.i;break;case T:this.text+=s.slice(i,this.prevI),this.fail(
"disallowed character.");return;case l:this.text+=s.slice(i);return;default:}}sAttribValueClosed(){let t=this.getCodeNorm();C(t)?this.state=O:t===u?this.openTag():
t===W?this.state=st:P(t)?(this.fail("no whitespace between attributes."),this.unget(),this.state=it):this.fail("disallowed character in attribute name.")}sAttribValueUnquoted(){
let t=this.captureTo(Xe);switch(t){case H:this.state=B,this.entityReturnState=bt;break;case T:this.fail("disallowed character.");break;case l:break;default:this.
text.includes("]]>")&&this.fail('the string "]]>" is disallowed in char data.'),this.pushAttrib(this.name,this.text),this.name=this.text="",t===u?this.openTag():
this.state=O}}sCloseTag(){let t=this.captureNameChars();t===u?this.closeTag():C(t)?this.state=Oe:t!==l&&this.fail("disallowed character in closing tag.")}sCloseTagSawWhite(){
switch(this.skipSpaces()){case u:this.closeTag();break;case l:break;default:this.fail("disallowed character in closing tag.")}}handleTextInRoot(){let{i:t,forbiddenState:s}=this,
{chunk:i,textHandler:a}=this;t:for(;;)switch(this.getCode()){case T:{if(this.state=Y,a!==void 0){let{text:n}=this,o=i.slice(t,this.prevI);n.length!==0?(a(n+o),this.
text=""):o.length!==0&&a(o)}s=R;break t}case H:this.state=B,this.entityReturnState=m,a!==void 0&&(this.text+=i.slice(t,this.prevI)),s=R;break t;case M:switch(s){case R:
s=kt;break;case kt:s=ot;break;case ot:break;default:throw new Error("impossible state")}break;case u:s===ot&&this.fail('the string "]]>" is disallowed in char d\
ata.'),s=R;break;case A:a!==void 0&&(this.text+=`${i.slice(t,this.prevI)}
`),t=this.i,s=R;break;case l:a!==void 0&&(this.text+=i.slice(t));break t;default:s=R}this.forbiddenState=s}handleTextOutsideRoot(){let{i:t}=this,{chunk:s,textHandler:i}=this,
a=!1;t:for(;;){let n=this.getCode();switch(n){case T:{if(this.state=Y,i!==void 0){let{text:o}=this,c=s.slice(t,this.prevI);o.length!==0?(i(o+c),this.text=""):c.
length!==0&&i(c)}break t}case H:this.state=B,this.entityReturnState=m,i!==void 0&&(this.text+=s.slice(t,this.prevI)),a=!0;break t;case A:i!==void 0&&(this.text+=
`${s.slice(t,this.prevI)}
`),t=this.i;break;case l:i!==void 0&&(this.text+=s.slice(t));break t;default:C(n)||(a=!0)}}a&&(!this.sawRoot&&!this.reportedTextBeforeRoot&&(this.fail("text dat\
a outside of root node."),this.reportedTextBeforeRoot=!0),this.closedRoot&&!this.reportedTextAfterRoot&&(this.fail("text data outside of root node."),this.reportedTextAfterRoot=
!0))}pushAttribNS(t,s){var i;let{prefix:a,local:n}=this.qname(t),o={name:t,prefix:a,local:n,value:s};if(this.attribList.push(o),(i=this.attributeHandler)===null||
i===void 0||i.call(this,o),a==="xmlns"){let c=s.trim();this.currentXMLVersion==="1.0"&&c===""&&this.fail("invalid attempt to undefine prefix in XML 1.0"),this.topNS[n]=
c,rt(this,n,c)}else if(t==="xmlns"){let c=s.trim();this.topNS[""]=c,rt(this,"",c)}}pushAttribPlain(t,s){var i;let a={name:t,value:s};this.attribList.push(a),(i=
this.attributeHandler)===null||i===void 0||i.call(this,a)}end(){var t,s;this.sawRoot||this.fail("document must contain a root element.");let{tags:i}=this;for(;i.
length>0;){let n=i.pop();this.fail(`unclosed tag: ${n.name}`)}this.state!==Dt&&this.state!==m&&this.fail("unexpected end.");let{text:a}=this;return a.length!==0&&
((t=this.textHandler)===null||t===void 0||t.call(this,a),this.text=""),this._closed=!0,(s=this.endHandler)===null||s===void 0||s.call(this),this._init(),this}resolve(t){
var s,i;let a=this.topNS[t];if(a!==void 0)return a;let{tags:n}=this;for(let o=n.length-1;o>=0;o--)if(a=n[o].ns[t],a!==void 0)return a;return a=this.ns[t],a!==void 0?
a:(i=(s=this.opt).resolvePrefix)===null||i===void 0?void 0:i.call(s,t)}qname(t){let s=t.indexOf(":");if(s===-1)return{prefix:"",local:t};let i=t.slice(s+1),a=t.
slice(0,s);return(a===""||i===""||i.includes(":"))&&this.fail(`malformed name: ${t}.`),{prefix:a,local:i}}processAttribsNS(){var t;let{attribList:s}=this,i=this.
tag;{let{prefix:o,local:c}=this.qname(i.name);i.prefix=o,i.local=c;let g=i.uri=(t=this.resolve(o))!==null&&t!==void 0?t:"";o!==""&&(o==="xmlns"&&this.fail('tags\
 may not have "xmlns" as prefix.'),g===""&&(this.fail(`unbound namespace prefix: ${JSON.stringify(o)}.`),i.uri=o))}if(s.length===0)return;let{attributes:a}=i,n=new Set;
for(let o of s){let{name:c,prefix:g,local:F}=o,d,x;g===""?(d=c==="xmlns"?L:"",x=c):(d=this.resolve(g),d===void 0&&(this.fail(`unbound namespace prefix: ${JSON.stringify(
g)}.`),d=g),x=`{${d}}${F}`),n.has(x)&&this.fail(`duplicate attribute: ${x}.`),n.add(x),o.uri=d,a[c]=o}this.attribList=[]}processAttribsPlain(){let{attribList:t}=this,
s=this.tag.attributes;for(let{name:i,value:a}of t)s[i]!==void 0&&this.fail(`duplicate attribute: ${i}.`),s[i]=a;this.attribList=[]}openTag(){var t;this.processAttribs();
let{tags:s}=this,i=this.tag;i.isSelfClosing=!1,(t=this.openTagHandler)===null||t===void 0||t.call(this,i),s.push(i),this.state=m,this.name=""}openSelfClosingTag(){
var t,s,i;this.processAttribs();let{tags:a}=this,n=this.tag;n.isSelfClosing=!0,(t=this.openTagHandler)===null||t===void 0||t.call(this,n),(s=this.closeTagHandler)===
null||s===void 0||s.call(this,n),(this.tag=(i=a[a.length-1])!==null&&i!==void 0?i:null)===null&&(this.closedRoot=!0),this.state=m,this.name=""}closeTag(){let{tags:t,
name:s}=this;if(this.state=m,this.name="",s===""){this.fail("weird empty close tag."),this.text+="</>";return}let i=this.closeTagHandler,a=t.length;for(;a-- >0;){
let n=this.tag=t.pop();if(this.topNS=n.ns,i?.(n),n.name===s)break;this.fail("unexpected close tag.")}a===0?this.closedRoot=!0:a<0&&(this.fail(`unmatched closing\
 tag: ${s}.`),this.text+=`</${s}>`)}parseEntity(t){if(t[0]!=="#"){let i=this.ENTITIES[t];return i!==void 0?i:(this.fail(this.isName(t)?"undefined entity.":"disa\
llowed character in entity name."),`&${t};`)}let s=NaN;return t[1]==="x"&&/^#x[0-9a-f]+$/i.test(t)?s=parseInt(t.slice(2),16):/^#[0-9]+$/.test(t)&&(s=parseInt(t.
slice(1),10)),this.isChar(s)?String.fromCodePoint(s):(this.fail("malformed character entity."),`&${t};`)}};k.SaxesParser=ht});var Xt=jt(yt(),1),Ue=257,Ge="Excessive depth in document: 256 use XML_PARSE_HUGE option",b=class extends Error{},Qe=/[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/,
je=e=>`U+${e.toString(16).toUpperCase().padStart(4,"0")}`,Ke=e=>e===9||e===10||e===13||e>=32&&e<=55295||e>=57344&&e<=65533||e>=65536&&e<=1114111,ze=(e,t)=>{let s=1;
for(let i=e.indexOf(`
`);i>=0&&i<t;i=e.indexOf(`
`,i+1))s++;return s};function ss(e){let t=e[0]===255&&e[1]===254?"utf-16le":e[0]===254&&e[1]===255?"utf-16be":null,s;try{s=new TextDecoder(t??"utf-8",{fatal:!0,
ignoreBOM:!0}).decode(e)}catch{throw new b(`the text is not ${t?"UTF-16":"UTF-8"}`)}let i=s.charCodeAt(0)===65279?1:0,a=/^<\?xml[\x20\t\r\n][^>]*?\bencoding[\x20\t\r\n]*=[\x20\t\r\n]*(["'])([^"'>]*)\1/.
exec(s.slice(i,i+200));if(a){let n=a[2].toLowerCase(),o=n==="us-ascii"||n==="ascii";if(!(t?/^utf-?(8|16(le|be)?)$/.test(n):n==="utf-8"||n==="utf8"||o&&!/[^\x00-\x7f]/.
test(s))){let g=o?"but holds other characters":/^utf-?16/.test(n)?"but its bytes are UTF-8":"but a package part must be UTF-8 or UTF-16";throw new b(`line 1: th\
e declaration names the encoding ${a[2]}, ${g}`)}}return s.slice(i)}function is(e,{onStart:t=()=>{},onEnd:s=()=>{},onText:i=null}={}){if(e.charCodeAt(0)===65279)
throw new b("line 1: text data outside of root node");let a=Qe.exec(e);if(a)throw new b(`line ${ze(e,a.index)}: a character that XML does not allow (${je(a[0].charCodeAt(
0))})`);let n=new Xt.SaxesParser({xmlns:!0,position:!0,defaultXMLVersion:"1.0",forceXMLVersion:!0}),o=F=>{throw new b(`line ${n.line}: ${F}`)},c=[],g=null;n.on(
"doctype",()=>o("document type declarations are not allowed in a package part")),n.on("opentagstart",()=>{c.length>=Ue&&o(Ge),g={start:e.lastIndexOf("<",n.position-
1)}}),n.on("opentag",F=>{let d=Object.create(null);for(let E in F.attributes)d[E]=F.attributes[E].value;let x=g;x.innerStart=x.innerEnd=x.end=n.position;let N=E=>{
let D=E.indexOf(":");return n.resolve(D>0?E.slice(0,D):"")||void 0};t(F.name,d,c.length,N,x),c.push(x)}),n.on("closetag",F=>{let d=c.pop();d.end=n.position,F.isSelfClosing||
(d.innerEnd=e.lastIndexOf("<",n.position-1)),s(F.name,d)}),i&&(n.on("text",i),n.on("cdata",i)),n.on("error",F=>{let d=F.message.replace(/^\d+:\d+: /,""),x=/^unbound namespace prefix: "(.*)"\.$/.
exec(d)?.[1],N=n.tag;if(x!==void 0&&N){let E=[...Object.keys(N.attributes),...(n.attribList??[]).map(U=>U.name)],D=N.prefix===x?null:E.find(U=>U.startsWith(`${x}\
:`));o(`the prefix ${x} of ${D?`${D} on <${N.name}>`:`<${N.name}>`} is not declared`)}if(d==="malformed character entity."){let E=e.slice(e.lastIndexOf("&",n.position-
1),n.position),D=/^&#(x[0-9a-fA-F]+|[0-9]+);$/.exec(E);D&&!Ke(D[1][0]==="x"?parseInt(D[1].slice(1),16):parseInt(D[1],10))&&o(`${E} refers to a character that XM\
L does not allow`)}n.entity&&o("a '&' that starts no entity"),o(d.replace(/\.$/,""))}),n.write(e).close()}export{Ue as MAX_DEPTH,b as XmlError,ss as decodeXml,is as readXml};
