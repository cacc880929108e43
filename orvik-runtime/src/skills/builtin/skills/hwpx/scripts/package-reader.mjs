/*! package reader: ZIP entries, XML parts with saxes 6.0.0, and the validators' report in one ES module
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
var Ae=Object.create;var Lt=Object.defineProperty;var Fe=Object.getOwnPropertyDescriptor;var Te=Object.getOwnPropertyNames;var Se=Object.getPrototypeOf,we=Object.prototype.hasOwnProperty;var Q=(s,t)=>()=>{try{return t||s((t={exports:{}}).exports,t),t.exports}catch(e){throw t=0,e}};var De=(s,t,e,i)=>{if(t&&typeof t=="object"||typeof t=="function")for(let n of Te(t))!we.call(s,n)&&n!==e&&Lt(s,n,{get:()=>t[n],enumerable:!(i=Fe(t,n))||i.enumerable});
return s};var Ne=(s,t,e)=>(e=s!=null?Ae(Se(s)):{},De(t||!s||!s.__esModule?Lt(e,"default",{value:s,enumerable:!0}):e,s));var Mt=Q(m=>{"use strict";Object.defineProperty(m,"__esModule",{value:!0});m.CHAR=`	
\r -\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}`;m.S=` 	\r
`;m.NAME_START_CHAR=":A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
m.NAME_CHAR="-"+m.NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";m.CHAR_RE=new RegExp("^["+m.CHAR+"]$","u");m.S_RE=new RegExp("^["+m.S+"]+$","u");m.NAME_START_CHAR_RE=
new RegExp("^["+m.NAME_START_CHAR+"]$","u");m.NAME_CHAR_RE=new RegExp("^["+m.NAME_CHAR+"]$","u");m.NAME_RE=new RegExp("^["+m.NAME_START_CHAR+"]["+m.NAME_CHAR+"]\
*$","u");m.NMTOKEN_RE=new RegExp("^["+m.NAME_CHAR+"]+$","u");var st=9,it=10,nt=13,at=32;m.S_LIST=[at,it,nt,st];function be(s){return s>=at&&s<=55295||s===it||s===
nt||s===st||s>=57344&&s<=65533||s>=65536&&s<=1114111}m.isChar=be;function Re(s){return s===at||s===it||s===nt||s===st}m.isS=Re;function vt(s){return s>=65&&s<=90||
s>=97&&s<=122||s===58||s===95||s===8204||s===8205||s>=192&&s<=214||s>=216&&s<=246||s>=248&&s<=767||s>=880&&s<=893||s>=895&&s<=8191||s>=8304&&s<=8591||s>=11264&&
s<=12271||s>=12289&&s<=55295||s>=63744&&s<=64975||s>=65008&&s<=65533||s>=65536&&s<=983039}m.isNameStartChar=vt;function Ie(s){return vt(s)||s>=48&&s<=57||s===45||
s===46||s===183||s>=768&&s<=879||s>=8255&&s<=8256}m.isNameChar=Ie});var Bt=Q(f=>{"use strict";Object.defineProperty(f,"__esModule",{value:!0});f.CHAR="-\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}";f.RESTRICTED_CHAR="-\b\v\f-\x7F-\x84\x86-\x9F";
f.S=` 	\r
`;f.NAME_START_CHAR=":A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
f.NAME_CHAR="-"+f.NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";f.CHAR_RE=new RegExp("^["+f.CHAR+"]$","u");f.RESTRICTED_CHAR_RE=new RegExp("^["+f.RESTRICTED_CHAR+
"]$","u");f.S_RE=new RegExp("^["+f.S+"]+$","u");f.NAME_START_CHAR_RE=new RegExp("^["+f.NAME_START_CHAR+"]$","u");f.NAME_CHAR_RE=new RegExp("^["+f.NAME_CHAR+"]$",
"u");f.NAME_RE=new RegExp("^["+f.NAME_START_CHAR+"]["+f.NAME_CHAR+"]*$","u");f.NMTOKEN_RE=new RegExp("^["+f.NAME_CHAR+"]+$","u");var kt=9,Pt=10,$t=13,Ot=32;f.S_LIST=
[Ot,Pt,$t,kt];function Le(s){return s>=1&&s<=55295||s>=57344&&s<=65533||s>=65536&&s<=1114111}f.isChar=Le;function ve(s){return s>=1&&s<=8||s===11||s===12||s>=14&&
s<=31||s>=127&&s<=132||s>=134&&s<=159}f.isRestrictedChar=ve;function Me(s){return s===9||s===10||s===13||s>31&&s<127||s===133||s>159&&s<=55295||s>=57344&&s<=65533||
s>=65536&&s<=1114111}f.isCharAndNotRestricted=Me;function ke(s){return s===Ot||s===Pt||s===$t||s===kt}f.isS=ke;function yt(s){return s>=65&&s<=90||s>=97&&s<=122||
s===58||s===95||s===8204||s===8205||s>=192&&s<=214||s>=216&&s<=246||s>=248&&s<=767||s>=880&&s<=893||s>=895&&s<=8191||s>=8304&&s<=8591||s>=11264&&s<=12271||s>=12289&&
s<=55295||s>=63744&&s<=64975||s>=65008&&s<=65533||s>=65536&&s<=983039}f.isNameStartChar=yt;function Pe(s){return yt(s)||s>=48&&s<=57||s===45||s===46||s===183||s>=
768&&s<=879||s>=8255&&s<=8256}f.isNameChar=Pe});var Ut=Q(F=>{"use strict";Object.defineProperty(F,"__esModule",{value:!0});F.NC_NAME_START_CHAR="A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C-\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
F.NC_NAME_CHAR="-"+F.NC_NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";F.NC_NAME_START_CHAR_RE=new RegExp("^["+F.NC_NAME_START_CHAR+"]$","u");F.NC_NAME_CHAR_RE=
new RegExp("^["+F.NC_NAME_CHAR+"]$","u");F.NC_NAME_RE=new RegExp("^["+F.NC_NAME_START_CHAR+"]["+F.NC_NAME_CHAR+"]*$","u");function Ht(s){return s>=65&&s<=90||s===
95||s>=97&&s<=122||s>=192&&s<=214||s>=216&&s<=246||s>=248&&s<=767||s>=880&&s<=893||s>=895&&s<=8191||s>=8204&&s<=8205||s>=8304&&s<=8591||s>=11264&&s<=12271||s>=12289&&
s<=55295||s>=63744&&s<=64975||s>=65008&&s<=65533||s>=65536&&s<=983039}F.isNCNameStartChar=Ht;function $e(s){return Ht(s)||s===45||s===46||s>=48&&s<=57||s===183||
s>=768&&s<=879||s>=8255&&s<=8256}F.isNCNameChar=$e});var re=Q(B=>{"use strict";Object.defineProperty(B,"__esModule",{value:!0});B.SaxesParser=B.EVENTS=void 0;var H=Mt(),Oe=Bt(),Et=Ut(),T=H.isS,ye=H.isChar,q=H.isNameStartChar,
Xt=H.isNameChar,se=H.S_LIST,Be=H.NAME_RE,He=Oe.isChar,Ue=Et.isNCNameStartChar,Xe=Et.isNCNameChar,ze=Et.NC_NAME_RE,et="http://www.w3.org/XML/1998/namespace",y="h\
ttp://www.w3.org/2000/xmlns/",We={__proto__:null,xml:et,xmlns:y},qe={__proto__:null,amp:"&",gt:">",lt:"<",quot:'"',apos:"'"},C=-1,b=-2,zt=0,Ve=1,ot=2,Ze=3,P=4,Ge=5,
Qe=6,je=7,rt=8,Ye=9,Ke=10,Je=11,ts=12,A=13,j=14,ht=15,es=16,lt=17,ss=18,is=19,ct=20,ns=21,as=22,os=23,Wt=24,ft=25,Y=26,qt=27,rs=28,hs=29,Vt=30,ls=31,cs=32,L=33,
fs=34,ut=35,V=36,dt=37,us=38,Zt=39,Gt=40,ds=41,Qt=42,xs=43,ps=44,xt=9,N=10,pt=13,jt=32,Yt=33,ie=34,Z=38,ne=39,K=45,J=47,ms=59,R=60,$=61,E=62,_=63,ae=91,O=93,Kt=133,
Jt=8232,tt=s=>s===ie||s===ne,oe=[ie,ne],gs=[...oe,ae,E],Cs=[...oe,R,O],Es=[$,_,...se],_s=[...se,E,Z,R];function gt(s,t,e){switch(t){case"xml":e!==et&&s.fail(`xm\
l prefix must be bound to ${et}.`);break;case"xmlns":e!==y&&s.fail(`xmlns prefix must be bound to ${y}.`);break;default:}switch(e){case y:s.fail(t===""?`the def\
ault namespace may not be set to ${e}.`:`may not assign a prefix (even "xmlns") to the URI ${y}.`);break;case et:switch(t){case"xml":break;case"":s.fail(`the de\
fault namespace may not be set to ${e}.`);break;default:s.fail("may not assign the xml namespace to another prefix.")}break;default:}}function As(s,t){for(let e of Object.
keys(t))gt(s,e,t[e])}var Fs=s=>ze.test(s),Ts=s=>Be.test(s),v=0,te=1,mt=2;B.EVENTS=["xmldecl","text","processinginstruction","doctype","comment","opentagstart","\
attribute","opentag","closetag","cdata","error","end","ready"];var ee={xmldecl:"xmldeclHandler",text:"textHandler",processinginstruction:"piHandler",doctype:"do\
ctypeHandler",comment:"commentHandler",opentagstart:"openTagStartHandler",attribute:"attributeHandler",opentag:"openTagHandler",closetag:"closeTagHandler",cdata:"\
cdataHandler",error:"errorHandler",end:"endHandler",ready:"readyHandler"},Ct=class{constructor(t){this.opt=t??{},this.fragmentOpt=!!this.opt.fragment;let e=this.
xmlnsOpt=!!this.opt.xmlns;if(this.trackPosition=this.opt.position!==!1,this.fileName=this.opt.fileName,e){this.nameStartCheck=Ue,this.nameCheck=Xe,this.isName=Fs,
this.processAttribs=this.processAttribsNS,this.pushAttrib=this.pushAttribNS,this.ns=Object.assign({__proto__:null},We);let i=this.opt.additionalNamespaces;i!=null&&
(As(this,i),Object.assign(this.ns,i))}else this.nameStartCheck=q,this.nameCheck=Xt,this.isName=Ts,this.processAttribs=this.processAttribsPlain,this.pushAttrib=this.
pushAttribPlain;this.stateTable=[this.sBegin,this.sBeginWhitespace,this.sDoctype,this.sDoctypeQuote,this.sDTD,this.sDTDQuoted,this.sDTDOpenWaka,this.sDTDOpenWakaBang,
this.sDTDComment,this.sDTDCommentEnding,this.sDTDCommentEnded,this.sDTDPI,this.sDTDPIEnding,this.sText,this.sEntity,this.sOpenWaka,this.sOpenWakaBang,this.sComment,
this.sCommentEnding,this.sCommentEnded,this.sCData,this.sCDataEnding,this.sCDataEnding2,this.sPIFirstChar,this.sPIRest,this.sPIBody,this.sPIEnding,this.sXMLDeclNameStart,
this.sXMLDeclName,this.sXMLDeclEq,this.sXMLDeclValueStart,this.sXMLDeclValue,this.sXMLDeclSeparator,this.sXMLDeclEnding,this.sOpenTag,this.sOpenTagSlash,this.sAttrib,
this.sAttribName,this.sAttribNameSawWhite,this.sAttribValue,this.sAttribValueQuoted,this.sAttribValueClosed,this.sAttribValueUnquoted,this.sCloseTag,this.sCloseTagSawWhite],
this._init()}get closed(){return this._closed}_init(){var t;this.openWakaBang="",this.text="",this.name="",this.piTarget="",this.entity="",this.q=null,this.tags=
[],this.tag=null,this.topNS=null,this.chunk="",this.chunkPosition=0,this.i=0,this.prevI=0,this.carriedFromPrevious=void 0,this.forbiddenState=v,this.attribList=
[];let{fragmentOpt:e}=this;this.state=e?A:zt,this.reportedTextBeforeRoot=this.reportedTextAfterRoot=this.closedRoot=this.sawRoot=e,this.xmlDeclPossible=!e,this.
xmlDeclExpects=["version"],this.entityReturnState=void 0;let{defaultXMLVersion:i}=this.opt;if(i===void 0){if(this.opt.forceXMLVersion===!0)throw new Error("forc\
eXMLVersion set but defaultXMLVersion is not set");i="1.0"}this.setXMLVersion(i),this.positionAtNewLine=0,this.doctype=!1,this._closed=!1,this.xmlDecl={version:void 0,
encoding:void 0,standalone:void 0},this.line=1,this.column=0,this.ENTITIES=Object.create(qe),(t=this.readyHandler)===null||t===void 0||t.call(this)}get position(){
return this.chunkPosition+this.i}get columnIndex(){return this.position-this.positionAtNewLine}on(t,e){this[ee[t]]=e}off(t){this[ee[t]]=void 0}makeError(t){var e;
let i=(e=this.fileName)!==null&&e!==void 0?e:"";return this.trackPosition&&(i.length>0&&(i+=":"),i+=`${this.line}:${this.column}`),i.length>0&&(i+=": "),new Error(
i+t)}fail(t){let e=this.makeError(t),i=this.errorHandler;if(i===void 0)throw e;return i(e),this}write(t){if(this.closed)return this.fail("cannot write after clo\
se; assign an onready handler.");let e=!1;t===null?(e=!0,t=""):typeof t=="object"&&(t=t.toString()),this.carriedFromPrevious!==void 0&&(t=`${this.carriedFromPrevious}${t}`,
this.carriedFromPrevious=void 0);let i=t.length,n=t.charCodeAt(i-1);!e&&(n===pt||n>=55296&&n<=56319)&&(this.carriedFromPrevious=t[i-1],i--,t=t.slice(0,i));let{stateTable:a}=this;
for(this.chunk=t,this.i=0;this.i<i;)a[this.state].call(this);return this.chunkPosition+=i,e?this.end():this}close(){return this.write(null)}getCode10(){let{chunk:t,
i:e}=this;if(this.prevI=e,this.i=e+1,e>=t.length)return C;let i=t.charCodeAt(e);if(this.column++,i<55296){if(i>=jt||i===xt)return i;switch(i){case N:return this.
line++,this.column=0,this.positionAtNewLine=this.position,N;case pt:return t.charCodeAt(e+1)===N&&(this.i=e+2),this.line++,this.column=0,this.positionAtNewLine=
this.position,b;default:return this.fail("disallowed character."),i}}if(i>56319)return i>=57344&&i<=65533||this.fail("disallowed character."),i;let n=65536+(i-55296)*
1024+(t.charCodeAt(e+1)-56320);return this.i=e+2,n>1114111&&this.fail("disallowed character."),n}getCode11(){let{chunk:t,i:e}=this;if(this.prevI=e,this.i=e+1,e>=
t.length)return C;let i=t.charCodeAt(e);if(this.column++,i<55296){if(i>31&&i<127||i>159&&i!==Jt||i===xt)return i;switch(i){case N:return this.line++,this.column=
0,this.positionAtNewLine=this.position,N;case pt:{let a=t.charCodeAt(e+1);(a===N||a===Kt)&&(this.i=e+2)}case Kt:case Jt:return this.line++,this.column=0,this.positionAtNewLine=
this.position,b;default:return this.fail("disallowed character."),i}}if(i>56319)return i>=57344&&i<=65533||this.fail("disallowed character."),i;let n=65536+(i-55296)*
1024+(t.charCodeAt(e+1)-56320);return this.i=e+2,n>1114111&&this.fail("disallowed character."),n}getCodeNorm(){let t=this.getCode();return t===b?N:t}unget(){this.
i=this.prevI,this.column--}captureTo(t){let{i:e}=this,{chunk:i}=this;for(;;){let n=this.getCode(),a=n===b,o=a?N:n;if(o===C||t.includes(o))return this.text+=i.slice(
e,this.prevI),o;a&&(this.text+=`${i.slice(e,this.prevI)}
`,e=this.i)}}captureToChar(t){let{i:e}=this,{chunk:i}=this;for(;;){let n=this.getCode();switch(n){case b:this.text+=`${i.slice(e,this.prevI)}
`,e=this.i,n=N;break;case C:return this.text+=i.slice(e),!1;default:}if(n===t)return this.text+=i.slice(e,this.prevI),!0}}captureNameChars(){let{chunk:t,i:e}=this;
for(;;){let i=this.getCode();if(i===C)return this.name+=t.slice(e),C;if(!Xt(i))return this.name+=t.slice(e,this.prevI),i===b?N:i}}skipSpaces(){for(;;){let t=this.
getCodeNorm();if(t===C||!T(t))return t}}setXMLVersion(t){this.currentXMLVersion=t,t==="1.0"?(this.isChar=ye,this.getCode=this.getCode10):(this.isChar=He,this.getCode=
this.getCode11)}sBegin(){this.chunk.charCodeAt(0)===65279&&(this.i++,this.column++),this.state=Ve}sBeginWhitespace(){let t=this.i,e=this.skipSpaces();switch(this.
prevI!==t&&(this.xmlDeclPossible=!1),e){case R:if(this.state=ht,this.text.length!==0)throw new Error("no-empty text at start");break;case C:break;default:this.unget(),
this.state=A,this.xmlDeclPossible=!1}}sDoctype(){var t;let e=this.captureTo(gs);switch(e){case E:{(t=this.doctypeHandler)===null||t===void 0||t.call(this,this.text),
this.text="",this.state=A,this.doctype=!0;break}case C:break;default:this.text+=String.fromCodePoint(e),e===ae?this.state=P:tt(e)&&(this.state=Ze,this.q=e)}}sDoctypeQuote(){
let t=this.q;this.captureToChar(t)&&(this.text+=String.fromCodePoint(t),this.q=null,this.state=ot)}sDTD(){let t=this.captureTo(Cs);t!==C&&(this.text+=String.fromCodePoint(
t),t===O?this.state=ot:t===R?this.state=Qe:tt(t)&&(this.state=Ge,this.q=t))}sDTDQuoted(){let t=this.q;this.captureToChar(t)&&(this.text+=String.fromCodePoint(t),
this.state=P,this.q=null)}sDTDOpenWaka(){let t=this.getCodeNorm();switch(this.text+=String.fromCodePoint(t),t){case Yt:this.state=je,this.openWakaBang="";break;case _:
this.state=Je;break;default:this.state=P}}sDTDOpenWakaBang(){let t=String.fromCodePoint(this.getCodeNorm()),e=this.openWakaBang+=t;this.text+=t,e!=="-"&&(this.state=
e==="--"?rt:P,this.openWakaBang="")}sDTDComment(){this.captureToChar(K)&&(this.text+="-",this.state=Ye)}sDTDCommentEnding(){let t=this.getCodeNorm();this.text+=
String.fromCodePoint(t),this.state=t===K?Ke:rt}sDTDCommentEnded(){let t=this.getCodeNorm();this.text+=String.fromCodePoint(t),t===E?this.state=P:(this.fail("mal\
formed comment."),this.state=rt)}sDTDPI(){this.captureToChar(_)&&(this.text+="?",this.state=ts)}sDTDPIEnding(){let t=this.getCodeNorm();this.text+=String.fromCodePoint(
t),t===E&&(this.state=P)}sText(){this.tags.length!==0?this.handleTextInRoot():this.handleTextOutsideRoot()}sEntity(){let{i:t}=this,{chunk:e}=this;t:for(;;)switch(this.
getCode()){case b:this.entity+=`${e.slice(t,this.prevI)}
`,t=this.i;break;case ms:{let{entityReturnState:i}=this,n=this.entity+e.slice(t,this.prevI);this.state=i;let a;n===""?(this.fail("empty entity name."),a="&;"):(a=
this.parseEntity(n),this.entity=""),(i!==A||this.textHandler!==void 0)&&(this.text+=a);break t}case C:this.entity+=e.slice(t);break t;default:}}sOpenWaka(){let t=this.
getCode();if(q(t))this.state=fs,this.unget(),this.xmlDeclPossible=!1;else switch(t){case J:this.state=xs,this.xmlDeclPossible=!1;break;case Yt:this.state=es,this.
openWakaBang="",this.xmlDeclPossible=!1;break;case _:this.state=os;break;default:this.fail("disallowed character in tag name"),this.state=A,this.xmlDeclPossible=
!1}}sOpenWakaBang(){switch(this.openWakaBang+=String.fromCodePoint(this.getCodeNorm()),this.openWakaBang){case"[CDATA[":!this.sawRoot&&!this.reportedTextBeforeRoot&&
(this.fail("text data outside of root node."),this.reportedTextBeforeRoot=!0),this.closedRoot&&!this.reportedTextAfterRoot&&(this.fail("text data outside of roo\
t node."),this.reportedTextAfterRoot=!0),this.state=ct,this.openWakaBang="";break;case"--":this.state=lt,this.openWakaBang="";break;case"DOCTYPE":this.state=ot,
(this.doctype||this.sawRoot)&&this.fail("inappropriately located doctype declaration."),this.openWakaBang="";break;default:this.openWakaBang.length>=7&&this.fail(
"incorrect syntax.")}}sComment(){this.captureToChar(K)&&(this.state=ss)}sCommentEnding(){var t;let e=this.getCodeNorm();e===K?(this.state=is,(t=this.commentHandler)===
null||t===void 0||t.call(this,this.text),this.text=""):(this.text+=`-${String.fromCodePoint(e)}`,this.state=lt)}sCommentEnded(){let t=this.getCodeNorm();t!==E?(this.
fail("malformed comment."),this.text+=`--${String.fromCodePoint(t)}`,this.state=lt):this.state=A}sCData(){this.captureToChar(O)&&(this.state=ns)}sCDataEnding(){
let t=this.getCodeNorm();t===O?this.state=as:(this.text+=`]${String.fromCodePoint(t)}`,this.state=ct)}sCDataEnding2(){var t;let e=this.getCodeNorm();switch(e){case E:{
(t=this.cdataHandler)===null||t===void 0||t.call(this,this.text),this.text="",this.state=A;break}case O:this.text+="]";break;default:this.text+=`]]${String.fromCodePoint(
e)}`,this.state=ct}}sPIFirstChar(){let t=this.getCodeNorm();this.nameStartCheck(t)?(this.piTarget+=String.fromCodePoint(t),this.state=Wt):t===_||T(t)?(this.fail(
"processing instruction without a target."),this.state=t===_?Y:ft):(this.fail("disallowed character in processing instruction name."),this.piTarget+=String.fromCodePoint(
t),this.state=Wt)}sPIRest(){let{chunk:t,i:e}=this;for(;;){let i=this.getCodeNorm();if(i===C){this.piTarget+=t.slice(e);return}if(!this.nameCheck(i)){this.piTarget+=
t.slice(e,this.prevI);let n=i===_;n||T(i)?this.piTarget==="xml"?(this.xmlDeclPossible||this.fail("an XML declaration must be at the start of the document."),this.
state=n?L:qt):this.state=n?Y:ft:(this.fail("disallowed character in processing instruction name."),this.piTarget+=String.fromCodePoint(i));break}}}sPIBody(){if(this.
text.length===0){let t=this.getCodeNorm();t===_?this.state=Y:T(t)||(this.text=String.fromCodePoint(t))}else this.captureToChar(_)&&(this.state=Y)}sPIEnding(){var t;
let e=this.getCodeNorm();if(e===E){let{piTarget:i}=this;i.toLowerCase()==="xml"&&this.fail("the XML declaration must appear at the start of the document."),(t=this.
piHandler)===null||t===void 0||t.call(this,{target:i,body:this.text}),this.piTarget=this.text="",this.state=A}else e===_?this.text+="?":(this.text+=`?${String.fromCodePoint(
e)}`,this.state=ft);this.xmlDeclPossible=!1}sXMLDeclNameStart(){let t=this.skipSpaces();if(t===_){this.state=L;return}t!==C&&(this.state=rs,this.name=String.fromCodePoint(
t))}sXMLDeclName(){let t=this.captureTo(Es);if(t===_){this.state=L,this.name+=this.text,this.text="",this.fail("XML declaration is incomplete.");return}if(T(t)||
t===$){if(this.name+=this.text,this.text="",!this.xmlDeclExpects.includes(this.name))switch(this.name.length){case 0:this.fail("did not expect any more name/val\
ue pairs.");break;case 1:this.fail(`expected the name ${this.xmlDeclExpects[0]}.`);break;default:this.fail(`expected one of ${this.xmlDeclExpects.join(", ")}`)}
this.state=t===$?Vt:hs}}sXMLDeclEq(){let t=this.getCodeNorm();if(t===_){this.state=L,this.fail("XML declaration is incomplete.");return}T(t)||(t!==$&&this.fail(
"value required."),this.state=Vt)}sXMLDeclValueStart(){let t=this.getCodeNorm();if(t===_){this.state=L,this.fail("XML declaration is incomplete.");return}T(t)||
(tt(t)?this.q=t:(this.fail("value must be quoted."),this.q=jt),this.state=ls)}sXMLDeclValue(){let t=this.captureTo([this.q,_]);if(t===_){this.state=L,this.text=
"",this.fail("XML declaration is incomplete.");return}if(t===C)return;let e=this.text;switch(this.text="",this.name){case"version":{this.xmlDeclExpects=["encodi\
ng","standalone"];let i=e;this.xmlDecl.version=i,/^1\.[0-9]+$/.test(i)?this.opt.forceXMLVersion||this.setXMLVersion(i):this.fail("version number must match /^1\\\
.[0-9]+$/.");break}case"encoding":/^[A-Za-z][A-Za-z0-9._-]*$/.test(e)||this.fail("encoding value must match /^[A-Za-z0-9][A-Za-z0-9._-]*$/."),this.xmlDeclExpects=
["standalone"],this.xmlDecl.encoding=e;break;case"standalone":e!=="yes"&&e!=="no"&&this.fail('standalone value must match "yes" or "no".'),this.xmlDeclExpects=[],
this.xmlDecl.standalone=e;break;default:}this.name="",this.state=cs}sXMLDeclSeparator(){let t=this.getCodeNorm();if(t===_){this.state=L;return}T(t)||(this.fail(
"whitespace required."),this.unget()),this.state=qt}sXMLDeclEnding(){var t;this.getCodeNorm()===E?(this.piTarget!=="xml"?this.fail("processing instructions are \
not allowed before root."):this.name!=="version"&&this.xmlDeclExpects.includes("version")&&this.fail("XML declaration must contain a version."),(t=this.xmldeclHandler)===
null||t===void 0||t.call(this,this.xmlDecl),this.name="",this.piTarget=this.text="",this.state=A):this.fail("The character ? is disallowed anywhere in XML decla\
rations."),this.xmlDeclPossible=!1}sOpenTag(){var t;let e=this.captureNameChars();if(e===C)return;let i=this.tag={name:this.name,attributes:Object.create(null)};
switch(this.name="",this.xmlnsOpt&&(this.topNS=i.ns=Object.create(null)),(t=this.openTagStartHandler)===null||t===void 0||t.call(this,i),this.sawRoot=!0,!this.fragmentOpt&&
this.closedRoot&&this.fail("documents may contain only one root."),e){case E:this.openTag();break;case J:this.state=ut;break;default:T(e)||this.fail("disallowed\
 character in tag name."),this.state=V}}sOpenTagSlash(){this.getCode()===E?this.openSelfClosingTag():(this.fail("forward-slash in opening tag not followed by >."),
this.state=V)}sAttrib(){let t=this.skipSpaces();t!==C&&(q(t)?(this.unget(),this.state=dt):t===E?this.openTag():t===J?this.state=ut:this.fail("disallowed charact\
er in attribute name."))}sAttribName(){let t=this.captureNameChars();t===$?this.state=Zt:T(t)?this.state=us:t===E?(this.fail("attribute without value."),this.pushAttrib(
this.name,this.name),this.name=this.text="",this.openTag()):t!==C&&this.fail("disallowed character in attribute name.")}sAttribNameSawWhite(){let t=this.skipSpaces();
switch(t){case C:return;case $:this.state=Zt;break;default:this.fail("attribute without value."),this.text="",this.name="",t===E?this.openTag():q(t)?(this.unget(),
this.state=dt):(this.fail("disallowed character in attribute name."),this.state=V)}}sAttribValue(){let t=this.getCodeNorm();tt(t)?(this.q=t,this.state=Gt):T(t)||
(this.fail("unquoted attribute value."),this.state=Qt,this.unget())}sAttribValueQuoted(){let{q:t,chunk:e}=this,{i}=this;for(;;)switch(this.getCode()){case t:this.
pushAttrib(this.name,this.text+e.slice(i,this.prevI)),this.name=this.text="",this.q=null,this.state=ds;return;case Z:this.text+=e.slice(i,this.prevI),this.state=
j,this.entityReturnState=Gt;return;case N:case b:case xt:this.text+=`${e.slice(i,this.prevI)} `,i=this.i;break;case R:this.text+=e.slice(i,this.prevI),this.fail(
"disallowed character.");return;case C:this.text+=e.slice(i);return;default:}}sAttribValueClosed(){let t=this.getCodeNorm();T(t)?this.state=V:t===E?this.openTag():
t===J?this.state=ut:q(t)?(this.fail("no whitespace between attributes."),this.unget(),this.state=dt):this.fail("disallowed character in attribute name.")}sAttribValueUnquoted(){
let t=this.captureTo(_s);switch(t){case Z:this.state=j,this.entityReturnState=Qt;break;case R:this.fail("disallowed character.");break;case C:break;default:this.
text.includes("]]>")&&this.fail('the string "]]>" is disallowed in char data.'),this.pushAttrib(this.name,this.text),this.name=this.text="",t===E?this.openTag():
this.state=V}}sCloseTag(){let t=this.captureNameChars();t===E?this.closeTag():T(t)?this.state=ps:t!==C&&this.fail("disallowed character in closing tag.")}sCloseTagSawWhite(){
switch(this.skipSpaces()){case E:this.closeTag();break;case C:break;default:this.fail("disallowed character in closing tag.")}}handleTextInRoot(){let{i:t,forbiddenState:e}=this,
{chunk:i,textHandler:n}=this;t:for(;;)switch(this.getCode()){case R:{if(this.state=ht,n!==void 0){let{text:a}=this,o=i.slice(t,this.prevI);a.length!==0?(n(a+o),
this.text=""):o.length!==0&&n(o)}e=v;break t}case Z:this.state=j,this.entityReturnState=A,n!==void 0&&(this.text+=i.slice(t,this.prevI)),e=v;break t;case O:switch(e){case v:
e=te;break;case te:e=mt;break;case mt:break;default:throw new Error("impossible state")}break;case E:e===mt&&this.fail('the string "]]>" is disallowed in char d\
ata.'),e=v;break;case b:n!==void 0&&(this.text+=`${i.slice(t,this.prevI)}
`),t=this.i,e=v;break;case C:n!==void 0&&(this.text+=i.slice(t));break t;default:e=v}this.forbiddenState=e}handleTextOutsideRoot(){let{i:t}=this,{chunk:e,textHandler:i}=this,
n=!1;t:for(;;){let a=this.getCode();switch(a){case R:{if(this.state=ht,i!==void 0){let{text:o}=this,r=e.slice(t,this.prevI);o.length!==0?(i(o+r),this.text=""):r.
length!==0&&i(r)}break t}case Z:this.state=j,this.entityReturnState=A,i!==void 0&&(this.text+=e.slice(t,this.prevI)),n=!0;break t;case b:i!==void 0&&(this.text+=
`${e.slice(t,this.prevI)}
`),t=this.i;break;case C:i!==void 0&&(this.text+=e.slice(t));break t;default:T(a)||(n=!0)}}n&&(!this.sawRoot&&!this.reportedTextBeforeRoot&&(this.fail("text dat\
a outside of root node."),this.reportedTextBeforeRoot=!0),this.closedRoot&&!this.reportedTextAfterRoot&&(this.fail("text data outside of root node."),this.reportedTextAfterRoot=
!0))}pushAttribNS(t,e){var i;let{prefix:n,local:a}=this.qname(t),o={name:t,prefix:n,local:a,value:e};if(this.attribList.push(o),(i=this.attributeHandler)===null||
i===void 0||i.call(this,o),n==="xmlns"){let r=e.trim();this.currentXMLVersion==="1.0"&&r===""&&this.fail("invalid attempt to undefine prefix in XML 1.0"),this.topNS[a]=
r,gt(this,a,r)}else if(t==="xmlns"){let r=e.trim();this.topNS[""]=r,gt(this,"",r)}}pushAttribPlain(t,e){var i;let n={name:t,value:e};this.attribList.push(n),(i=
this.attributeHandler)===null||i===void 0||i.call(this,n)}end(){var t,e;this.sawRoot||this.fail("document must contain a root element.");let{tags:i}=this;for(;i.
length>0;){let a=i.pop();this.fail(`unclosed tag: ${a.name}`)}this.state!==zt&&this.state!==A&&this.fail("unexpected end.");let{text:n}=this;return n.length!==0&&
((t=this.textHandler)===null||t===void 0||t.call(this,n),this.text=""),this._closed=!0,(e=this.endHandler)===null||e===void 0||e.call(this),this._init(),this}resolve(t){
var e,i;let n=this.topNS[t];if(n!==void 0)return n;let{tags:a}=this;for(let o=a.length-1;o>=0;o--)if(n=a[o].ns[t],n!==void 0)return n;return n=this.ns[t],n!==void 0?
n:(i=(e=this.opt).resolvePrefix)===null||i===void 0?void 0:i.call(e,t)}qname(t){let e=t.indexOf(":");if(e===-1)return{prefix:"",local:t};let i=t.slice(e+1),n=t.
slice(0,e);return(n===""||i===""||i.includes(":"))&&this.fail(`malformed name: ${t}.`),{prefix:n,local:i}}processAttribsNS(){var t;let{attribList:e}=this,i=this.
tag;{let{prefix:o,local:r}=this.qname(i.name);i.prefix=o,i.local=r;let c=i.uri=(t=this.resolve(o))!==null&&t!==void 0?t:"";o!==""&&(o==="xmlns"&&this.fail('tags\
 may not have "xmlns" as prefix.'),c===""&&(this.fail(`unbound namespace prefix: ${JSON.stringify(o)}.`),i.uri=o))}if(e.length===0)return;let{attributes:n}=i,a=new Set;
for(let o of e){let{name:r,prefix:c,local:x}=o,g,h;c===""?(g=r==="xmlns"?y:"",h=r):(g=this.resolve(c),g===void 0&&(this.fail(`unbound namespace prefix: ${JSON.stringify(
c)}.`),g=c),h=`{${g}}${x}`),a.has(h)&&this.fail(`duplicate attribute: ${h}.`),a.add(h),o.uri=g,n[r]=o}this.attribList=[]}processAttribsPlain(){let{attribList:t}=this,
e=this.tag.attributes;for(let{name:i,value:n}of t)e[i]!==void 0&&this.fail(`duplicate attribute: ${i}.`),e[i]=n;this.attribList=[]}openTag(){var t;this.processAttribs();
let{tags:e}=this,i=this.tag;i.isSelfClosing=!1,(t=this.openTagHandler)===null||t===void 0||t.call(this,i),e.push(i),this.state=A,this.name=""}openSelfClosingTag(){
var t,e,i;this.processAttribs();let{tags:n}=this,a=this.tag;a.isSelfClosing=!0,(t=this.openTagHandler)===null||t===void 0||t.call(this,a),(e=this.closeTagHandler)===
null||e===void 0||e.call(this,a),(this.tag=(i=n[n.length-1])!==null&&i!==void 0?i:null)===null&&(this.closedRoot=!0),this.state=A,this.name=""}closeTag(){let{tags:t,
name:e}=this;if(this.state=A,this.name="",e===""){this.fail("weird empty close tag."),this.text+="</>";return}let i=this.closeTagHandler,n=t.length;for(;n-- >0;){
let a=this.tag=t.pop();if(this.topNS=a.ns,i?.(a),a.name===e)break;this.fail("unexpected close tag.")}n===0?this.closedRoot=!0:n<0&&(this.fail(`unmatched closing\
 tag: ${e}.`),this.text+=`</${e}>`)}parseEntity(t){if(t[0]!=="#"){let i=this.ENTITIES[t];return i!==void 0?i:(this.fail(this.isName(t)?"undefined entity.":"disa\
llowed character in entity name."),`&${t};`)}let e=NaN;return t[1]==="x"&&/^#x[0-9a-f]+$/i.test(t)?e=parseInt(t.slice(2),16):/^#[0-9]+$/.test(t)&&(e=parseInt(t.
slice(1),10)),this.isChar(e)?String.fromCodePoint(e):(this.fail("malformed character entity."),`&${t};`)}};B.SaxesParser=Ct});var fe=Ne(re(),1),Ss=257,U=5e4,M=1e7,ws="Excessive depth in document: 256 use XML_PARSE_HUGE option",he=1e5,I=class extends Error{},_t=class extends Error{},Ds=/[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/,
ue=/[^\x00-\x7f]/,le=Object.freeze(Object.create(null)),Ns=s=>`U+${s.toString(16).toUpperCase().padStart(4,"0")}`,bs=s=>s===9||s===10||s===13||s>=32&&s<=55295||
s>=57344&&s<=65533||s>=65536&&s<=1114111,de=s=>Buffer.byteLength(s,"utf8"),k=(s,t)=>s.length>t||s.length*3>t&&de(s)>t,Rs=2,Is=12,ce=13,Ls=14,vs=[17,18,19],Ms=[20,
21,22],ks=[25,26],Ps=[40,42],At=class{constructor(){this.state="prefix",this.prefix="",this.name="",this.quote="",this.value="",this.label=void 0}get done(){return this.
state==="done"}feed(t){for(let e=0;e<t.length&&this.state!=="done";e++)this.step(t[e]);return this.state==="done"}finish(t=this.label??null){this.label=t,this.state=
"done"}step(t){let e=t===" "||t==="	"||t==="\r"||t===`
`;switch(this.state){case"prefix":this.prefix.length<5?(this.prefix+=t,"<?xml".startsWith(this.prefix)||this.finish(null)):e?this.state="between":this.finish(null);
return;case"between":if(e)return;t==="?"?this.state="ending":/[A-Za-z]/.test(t)?(this.name=t,this.state="name"):this.finish();return;case"ending":this.finish();
return;case"name":if(/[A-Za-z]/.test(t)){this.name.length<16&&(this.name+=t);return}this.state="eq";case"eq":if(e)return;t==="="?this.state="quote":this.finish();
return;case"quote":if(e)return;t==='"'||t==="'"?(this.quote=t,this.value="",this.state="value"):this.finish();return;case"value":t===this.quote?(this.name==="en\
coding"&&(this.label=this.value),this.state="between"):this.name==="encoding"&&this.value.length<=64&&(this.value+=t);return}}},$s={"utf-8":"UTF-8","utf-16le":"\
UTF-16LE","utf-16be":"UTF-16BE"};function Os(s,t){let e=s.toLowerCase(),i=e==="us-ascii"||e==="ascii";return t==="utf-8"?e==="utf-8"||e==="utf8"||i?null:/^utf-?16/.
test(e)?"but its bytes are UTF-8":"but a package part must be UTF-8 or UTF-16":e==="utf-8"||e==="utf8"||e==="utf-16"||e==="utf16"||e===t||e===t.replace("-","")?
null:/^utf-?16/.test(e)||i?`but its bytes are ${$s[t]}`:"but a package part must be UTF-8 or UTF-16"}var G=class{constructor(){this.head=Buffer.alloc(0),this.decoder=
null,this.encoding=null,this.declaration=new At,this.ascii=!1,this.first=!0}push(t){if(!this.decoder){if(this.head=Buffer.concat([this.head,t]),this.head.length<
4)return"";t=this.start()}return this.decode(t,!0)}end(){let t="";return this.decoder||(t=this.decode(this.start(),!0)),t+=this.decode(new Uint8Array(0),!1),this.
declaration.done||(this.declaration.finish(),this.check(this.declaration.label)),t}start(){let t=this.head;if(t[0]===255&&t[1]===254?this.encoding="utf-16le":t[0]===
254&&t[1]===255?this.encoding="utf-16be":this.encoding="utf-8",this.encoding==="utf-8"&&t.length>=2&&(t[0]===60&&t[1]===0||t[0]===0&&t[1]===60))throw new I("lin\
e 1: the text is UTF-16 without a byte order mark, which a UTF-16 part must start with");let e=this.encoding!=="utf-8"?2:t[0]===239&&t[1]===187&&t[2]===191?3:0;
return this.decoder=new TextDecoder(this.encoding,{fatal:!0,ignoreBOM:!0}),t.subarray(e)}decode(t,e){let i;try{i=this.decoder.decode(t,{stream:e})}catch{throw new I(
`the text is not ${this.encoding==="utf-8"?"UTF-8":"UTF-16"}`)}if(!this.declaration.done&&this.declaration.feed(i)&&this.check(this.declaration.label),this.ascii&&
ue.test(i))throw new I(`line 1: the declaration names the encoding ${this.declaration.label}, but holds other characters`);return i}check(t){if(!t)return;let e=Os(
t,this.encoding);if(e)throw new I(`line 1: the declaration names the encoding ${t}, ${e}`);this.ascii=/^(us-)?ascii$/i.test(t)}};function ai(s){let t=new G;return t.
push(s)+t.end()}var Ft=class{constructor({onStart:t=()=>{},onEnd:e=()=>{},onText:i=null}={},{source:n=null}={}){this.decoder=null,this.started=!1,this.closing=!1,
this.openCounts=[],this.openAt=[],this.openAttributes=0,this.run={start:0,chars:0,bytes:0,nonAscii:!1};let a=new fe.SaxesParser({xmlns:!0,position:!0,defaultXMLVersion:"\
1.0",forceXMLVersion:!0});this.parser=a;let o=h=>this.stop(h),r=()=>{this.run.start=a.position},c=null;a.on("doctype",()=>o("document type declarations are not \
allowed in a package part"));let x=h=>{let l=h.indexOf(":");return a.resolve(l>0?h.slice(0,l):"")||void 0};a.on("opentagstart",h=>{this.openCounts.length>=Ss&&o(
ws),k(h.name,U)&&o("Name too long"),n!==null&&(c={start:n.lastIndexOf("<",a.position-1)})}),a.on("opentag",h=>{let l=le,p=0;for(let z in h.attributes){let W=h.attributes[z].
value;k(z,U)&&o("Name too long"),k(W,M)&&o("AttValue length too long"),p++===0&&(l=Object.create(null)),l[z]=W}p&&(this.holdAttributes(p),h.attributes=le);let S=null;
n!==null&&(S=c,S.innerStart=S.innerEnd=S.end=a.position,this.openAt.push(S)),t(h.name,l,this.openCounts.length,x,S),this.openCounts.push(p),this.run.start=a.position}),
a.on("closetag",h=>{this.openAttributes-=this.openCounts.pop();let l=null;n!==null&&(l=this.openAt.pop(),l.end=a.position,h.isSelfClosing||(l.innerEnd=n.lastIndexOf(
"<",a.position-1))),e(h.name,l),this.run.start=a.position}),a.on("text",h=>{this.textPiece(h,i),this.endRun()}),a.on("cdata",h=>{k(h,M)&&o("CData section too bi\
g found"),i?.(h),r()}),a.on("comment",h=>{k(h,M)&&o("Comment too big found"),r()}),a.on("processinginstruction",({target:h,body:l})=>{k(h,U)&&o("Name too long"),
k(l,M)&&o(`PI ${h} too big found`),r()}),a.on("xmldecl",r),a.on("error",h=>this.parserError(h)),this.entity=null;let g=a.parseEntity.bind(a);a.parseEntity=h=>{this.
entity=h;let l=g(h);return this.entity=null,l},this.onText=i}stop(t){throw new I(`line ${this.parser.line}: ${t}`)}holdAttributes(t){if(this.openAttributes+t>he)
throw new _t(`line ${this.parser.line}: more than ${he} attributes and namespace declarations on the elements open at one point`);this.openAttributes+=t}textPiece(t,e){
let i=this.run;i.chars+=t.length,!i.nonAscii&&ue.test(t)&&(i.nonAscii=!0),i.bytes+=i.nonAscii?de(t):t.length,i.nonAscii&&i.bytes>M&&this.stop("xmlSAX2Characters\
: huge text node"),e?.(t)}endRun(){let t=this.run,e=this.closing?this.parser.position:this.parser.position-1;(t.nonAscii||e-t.start!==t.chars)&&t.bytes>M&&this.
stop("xmlSAX2Characters: huge text node"),t.start=this.parser.position,t.chars=t.bytes=0,t.nonAscii=!1}parserError(t){let e=this.parser,i=t.message.replace(/^\d+:\d+: /,
""),n=/^unbound namespace prefix: "(.*)"\.$/.exec(i)?.[1],a=e.tag;if(n!==void 0&&a){let r=[...Object.keys(a.attributes),...(e.attribList??[]).map(x=>x.name)],c=a.
prefix===n?null:r.find(x=>x.startsWith(`${n}:`));this.stop(`the prefix ${n} of ${c?`${c} on <${a.name}>`:`<${a.name}>`} is not declared`)}let o=this.entity;if(o!==
null){let r=/^#(x[0-9a-fA-F]+|[0-9]+)$/.exec(o);r&&!bs(r[1][0]==="x"?parseInt(r[1].slice(1),16):parseInt(r[1],10))&&this.stop(`&${o}; refers to a character that\
 XML does not allow`),/[\s<>&"']/.test(o)&&this.stop("a '&' that starts no entity")}e.entity&&this.stop("a '&' that starts no entity"),this.stop(i.replace(/\.$/,
""))}writeBytes(t){this.decoder??=new G,this.writeText(this.decoder.push(t))}endBytes(){this.decoder??=new G,this.writeText(this.decoder.end()),this.close()}writeText(t){
if(!t)return;if(!this.started&&(this.started=!0,t.charCodeAt(0)===65279))throw new I("line 1: text data outside of root node");let e=Ds.exec(t);e&&(this.parser.
write(t.slice(0,e.index)),this.stop(`a character that XML does not allow (${Ns(e[0].charCodeAt(0))})`)),this.parser.write(t),this.checkOpenConstruct()}close(){this.
closing=!0,this.parser.close()}checkOpenConstruct(){let t=this.parser,e=t.state;if(e>=Rs&&e<=Is&&this.stop("document type declarations are not allowed in a pack\
age part"),(e===ce||e===Ls&&t.entityReturnState===ce)&&t.text.length>65536){let n=t.text;t.text="",this.textPiece(n,this.onText)}t.text.length>M&&(vs.includes(e)&&
this.stop("Comment too big found"),Ms.includes(e)&&this.stop("CData section too big found"),ks.includes(e)&&this.stop(`PI ${t.piTarget} too big found`),Ps.includes(
e)&&this.stop("AttValue length too long")),(t.name.length>U||t.piTarget.length>U)&&this.stop("Name too long"),t.entity.length>U&&this.stop(/^[^\s<&;]*$/.test(t.
entity)?"Name too long":"a '&' that starts no entity");let i=t.attribList?.length??0;i&&(this.holdAttributes(i),this.openAttributes-=i)}};function oi(s,t={}){let e=new Ft(
t,{source:s});e.writeText(s),e.close()}import{closeSync as xe,fstatSync as ys,openSync as Bs,readSync as Hs}from"node:fs";import*as X from"node:zlib";var pe=1024,Tt=1024*1024,St=class extends Error{},
d=class extends Error{},Us=(()=>{let s=new Int32Array(256);for(let t=0;t<256;t++){let e=t;for(let i=0;i<8;i++)e=e&1?3988292384^e>>>1:e>>>1;s[t]=e}return s})(),Xs=X.crc32??
((s,t=0)=>{let e=~t;for(let i=0;i<s.length;i++)e=Us[(e^s[i])&255]^e>>>8;return~e>>>0}),zs="\xC7\xFC\xE9\xE2\xE4\xE0\xE5\xE7\xEA\xEB\xE8\xEF\xEE\xEC\xC4\xC5\xC9\xE6\xC6\xF4\xF6\xF2\xFB\xF9\xFF\xD6\xDC\xA2\xA3\xA5\u20A7\u0192\xE1\xED\xF3\xFA\xF1\xD1\xAA\xBA\xBF\u2310\xAC\xBD\xBC\xA1\xAB\xBB\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255D\u255C\u255B\u2510\u2514\u2534\u252C\u251C\u2500\
\u253C\u255E\u255F\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u2567\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256B\u256A\u2518\u250C\u2588\u2584\u258C\u2590\u2580\u03B1\xDF\u0393\u03C0\u03A3\u03C3\xB5\u03C4\u03A6\u0398\u03A9\u03B4\u221E\u03C6\u03B5\u2229\u2261\xB1\u2265\u2264\u2320\u2321\xF7\u2248\xB0\u2219\xB7\u221A\u207F\xB2\u25A0\xA0";
function ge(s,t){if(t&2048)try{return new TextDecoder("utf-8",{fatal:!0}).decode(s)}catch{throw new d("an entry name marked UTF-8 is not UTF-8")}let e="";for(let i of s)
e+=i<128?String.fromCharCode(i):zs[i-128];return e}function li(s,{maxEntries:t}){let e=Bs(s,"r");try{let i=ys(e).size,n=(r,c)=>{let x=Buffer.alloc(c);if((r<0||r+
c>i?-1:Hs(e,x,0,c,r))!==c)throw new d("the ZIP directory points past the end of the file");return x},{entries:a,zip64:o}=Zs(n,i,t);return{entries:a,zip64:o,read:(r,c)=>js(
n,i,r,c),close:()=>xe(e)}}catch(i){throw xe(e),i}}var me=101010256,Ws=101075792,qs=117853008,Vs=33639248,wt=67324752;function Zs(s,t,e){let i=Math.min(t,65557),
n=i>=22?s(t-i,i):Buffer.alloc(0),a=-1;if(n.length>=22&&n.readUInt32LE(n.length-22)===me&&n.readUInt16LE(n.length-2)===0)a=n.length-22;else for(let u=n.length-22;u>=
0;u--)if(n.readUInt32LE(u)===me){a=u;break}if(a<0){let u=t>=4?s(0,4):Buffer.alloc(0);throw u.length===4&&u.readUInt32LE(0)===wt?new d("the ZIP package is cut sh\
ort: it has no end record"):new St("no end of central directory")}let o=t-n.length+a;if(a+22+n.readUInt16LE(a+20)>n.length)throw new d("the ZIP end record's com\
ment runs past the end of the file");let r=n.readUInt32LE(a+12),c=n.readUInt32LE(a+16),x=o,g=!1;if(o>=20&&s(o-20,4).readUInt32LE(0)===qs){let u=s(o-20-56,56);if(u.
readUInt32LE(0)!==Ws)throw new d("the ZIP64 end record is damaged");r=Number(u.readBigUInt64LE(40)),c=Number(u.readBigUInt64LE(48)),x=o-20-56,g=!0}let h=x-r-c;if(h<
0||!Number.isSafeInteger(h))throw new d("the ZIP directory points past the end of the file");if(h>0&&t>=4&&s(0,4).readUInt32LE(0)===wt)throw new d("the ZIP pack\
age is cut short: the only end record left is that of a package stored inside it");let l=[],p=c+h,S=p+r;for(;p<S;){if(l.length>=e)throw new d(`the ZIP package h\
as more than ${e} entries`);if(p+46>S)throw new d("the ZIP central directory is damaged");let u=s(p,46);if(u.readUInt32LE(0)!==Vs)throw new d("the ZIP central d\
irectory is damaged");let w=u.readUInt16LE(28),Nt=u.readUInt16LE(30),_e=u.readUInt16LE(32);if(w>pe)throw new d(`an entry name is longer than ${pe} bytes`);let bt=u.
readUInt16LE(8),Rt=s(p+46,w+Nt),D={name:ge(Rt.subarray(0,w),bt),flags:bt,method:u.readUInt16LE(10),crc:u.readUInt32LE(16),compressedSize:u.readUInt32LE(20),size:u.
readUInt32LE(24),localOffset:u.readUInt32LE(42),zip64:!1,shift:h};if(D.name.includes("\0"))throw new d(`the entry name ${JSON.stringify(D.name)} holds a NUL byt\
e, where readers cut it short`);let It=Rt.subarray(w);Gs(D,It),(D.size===4294967295||D.compressedSize===4294967295||D.localOffset===4294967295)&&Qs(D,It),D.folder=
D.name.endsWith("/"),g||=D.zip64,l.push(D),p+=46+w+Nt+_e}if(p!==S)throw new d("the ZIP central directory is damaged");let z=l.map((u,w)=>[u.localOffset,w]).sort(
(u,w)=>w[0]-u[0]||u[1]-w[1]),W=c+h;for(let[u,w]of z)l[w].end=W,W=u+h;return{entries:l,zip64:g}}function Gs(s,t){for(let e=0;e+4<=t.length;){let i=t.readUInt16LE(
e),n=t.readUInt16LE(e+2);if(e+4+n>t.length){let a=i.toString(16).padStart(4,"0");throw new d(`${s.name}: its extra field ${a} claims ${n} bytes, more than its e\
xtra field block holds`)}e+=4+n}}function Qs(s,t){for(let e=0;e+4<=t.length;){let i=t.readUInt16LE(e),n=t.readUInt16LE(e+2);if(i===1){let a=e+4,o=()=>{if(a+8>e+
4+n)throw new d(`${s.name}: its ZIP64 extra field is damaged`);let r=Number(t.readBigUInt64LE(a));return a+=8,r};s.size===4294967295&&(s.size=o()),s.compressedSize===
4294967295&&(s.compressedSize=o()),s.localOffset===4294967295&&(s.localOffset=o()),s.zip64=!0;return}e+=4+n}throw new d(`${s.name}: its ZIP64 extra field is mis\
sing`)}async function ci(s,t,e,i=null){let n=null,a=o=>{if(!(!e||n))try{o()}catch(r){n=r}};return await s.read(t,o=>{i?.(o),a(()=>e.write(o))}),a(()=>e.end()),n}
async function js(s,t,e,i){let n=e.name;if(e.flags&1)throw new d(`${n} is encrypted`);if(e.flags&96)throw new d(`${n} uses a ZIP feature that is not supported (\
flags ${e.flags})`);if(e.method!==0&&e.method!==8)throw new d(`${n}: compression method ${e.method} is not supported`);let a=e.localOffset+e.shift,o=s(a,30);if(o.
readUInt32LE(0)!==wt)throw new d(`${n}: its local header is damaged`);let r=ge(s(a+30,o.readUInt16LE(26)),o.readUInt16LE(6));if(r!==n)throw new d(`${n}: its loc\
al header names it ${JSON.stringify(r)}`);let c=a+30+o.readUInt16LE(26)+o.readUInt16LE(28);if(c+e.compressedSize>t)throw new d(`${n}: its data runs past the end\
 of the file`);if(c+e.compressedSize>e.end)throw new d(`${n}: its data overlaps the next entry or the ZIP directory (entries that overlap, as in a zip bomb)`);if(e.
method===0&&e.compressedSize!==e.size)throw new d(`${n} is stored uncompressed, yet its ZIP directory gives it ${e.compressedSize} bytes of data and a size of ${e.
size} bytes`);let x=0,g=0,h=l=>{if(x+l.length>e.size)throw new d(`${n} expands past the ${e.size} bytes its ZIP directory gives`);x+=l.length,g=Xs(l,g),i(l)};if(e.
method===0)for(let l=0;l<e.size;l+=Tt)h(s(c+l,Math.min(Tt,e.size-l)));else await Ys(s,c,e.compressedSize,n,h);if(g>>>0!==e.crc)throw new d(`${n} fails its CRC-3\
2 check: the data is damaged`)}function Ys(s,t,e,i,n){return new Promise((a,o)=>{let r=X.createInflateRaw({chunkSize:65536,finishFlush:X.constants.Z_SYNC_FLUSH}),
c=!1,x=!1,g=p=>{c||(c=!0,r.destroy(),o(p))};r.on("data",p=>{if(!c)try{n(p)}catch(S){g(S)}}),r.on("error",p=>g(new d(`${i}: damaged compressed data (${p.message}\
)`))),r.on("end",()=>{x=!0,c||a()});let h=0,l=()=>{try{for(;!c&&!x&&h<e;){let p=s(t+h,Math.min(Tt,e-h));if(h+=p.length,!r.write(p))return r.once("drain",l)}!c&&
!x&&r.end()}catch(p){g(p)}};l()})}import{statSync as Ks}from"node:fs";var Ce=1e3,Ee=class{constructor(){this.errors=[],this.warnings=[],this.errorCount=0,this.warningCount=0}error(t){this.errorCount++<
Ce&&this.errors.push(t)}warning(t){this.warningCount++<Ce&&this.warnings.push(t)}toJSON(){let t={errors:this.errors,warnings:this.warnings};return this.errorCount>
this.errors.length&&(t.errors_not_shown=this.errorCount-this.errors.length),this.warningCount>this.warnings.length&&(t.warnings_not_shown=this.warningCount-this.
warnings.length),t}lines(){let t=[...this.errors.map(e=>`error: ${e}`)];return this.errorCount>this.errors.length&&t.push(`(${this.errorCount-this.errors.length}\
 more errors not shown)`),t.push(...this.warnings.map(e=>`warning: ${e}`)),this.warningCount>this.warnings.length&&t.push(`(${this.warningCount-this.warnings.length}\
 more warnings not shown)`),t}},Js=s=>!s.split("/").some(t=>t===""||t==="."||t==="..")&&!s.includes("\\");function di(s,t){let e=new Map,i=[],n=new Set;for(let a of s){
if(e.has(a.name)){n.has(a.name)||t.error(`${a.name} is in the ZIP package twice; readers may take either copy`),n.add(a.name),i.push(a);continue}e.set(a.name,a),
!a.folder&&!Js(a.name)&&t.error(`the entry name ${JSON.stringify(a.name)} is not a part name (it has an empty, "." or ".." segment, or a backslash)`)}return{byName:e,
copies:i}}var Dt=class extends Error{constructor(t,{whole:e=!1}={}){super(t),this.whole=e}};async function xi(s,{usage:t,maxBytes:e,validate:i,summary:n}){let a=s.
find(l=>!l.startsWith("--")),o=s.includes("--json");if(!a)return console.error(`usage: ${t}`),2;let r=(l,p=!1)=>(console.error(p?l:`cannot read ${a}: ${l}`),o&&
console.log(JSON.stringify({file:a,ok:!1,unreadable:l},null,2)),2),c;try{let l=Ks(a);if(!l.isFile())return r("not a regular file");if(l.size>e)return r(`larger \
than ${e/1024/1024} MB`);c=await i(a)}catch(l){return l instanceof Dt?r(l.message,l.whole):r(l?.code==="ENOENT"?"no such file":`${l?.message??l}`)}let{report:x,
stats:g}=c,h=x.errorCount===0;if(o)console.log(JSON.stringify({file:a,ok:h,...x.toJSON(),stats:g},null,2));else{for(let l of x.lines())console.log(l);console.log(
h?`OK: ${a}: ${n(g,x)}`:`FAILED: ${a}: ${x.errorCount} error(s), ${x.warningCount} warning(s)`)}return h?0:1}export{Ss as MAX_DEPTH,pe as MAX_ENTRY_NAME_BYTES,U as MAX_NAME_BYTES,he as MAX_OPEN_ATTRIBUTES,Ce as MAX_SHOWN,M as MAX_VALUE_BYTES,St as NotAZip,Ee as Report,
Dt as Unreadable,I as XmlError,_t as XmlLimit,Ft as XmlPartReader,d as ZipDamaged,Xs as crc32,ai as decodeXml,di as entriesByName,li as openZip,ci as readEntryThrough,
oi as readXml,xi as runValidator};
