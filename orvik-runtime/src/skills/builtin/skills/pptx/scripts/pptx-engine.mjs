/*! pptx engine: pptxgenjs 4.0.1, jszip 3.10.1 and saxes 6.0.0 in one ES module
 * A single-file build made by tools/skill_engines/build.sh with esbuild from the
 * npm packages below, at the versions shown. JSZip is used under the MIT licence
 * (it is offered under MIT or GPL-3.0). The licence notices of every package
 * in this file follow.
 *
 * core-util-is 1.0.3 (MIT)
 *
 * Copyright Node.js contributors. All rights reserved.
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * immediate 3.0.6 (MIT)
 *
 * Copyright (c) 2012 Barnesandnoble.com, llc, Donavon West, Domenic Denicola, Brian Cavalier
 *
 * Permission is hereby granted, free of charge, to any person obtaining
 * a copy of this software and associated documentation files (the
 * "Software"), to deal in the Software without restriction, including
 * without limitation the rights to use, copy, modify, merge, publish,
 * distribute, sublicense, and/or sell copies of the Software, and to
 * permit persons to whom the Software is furnished to do so, subject to
 * the following conditions:
 *
 * The above copyright notice and this permission notice shall be
 * included in all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 * EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
 * MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE
 * LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION
 * OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION
 * WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * inherits 2.0.4 (ISC)
 *
 * The ISC License
 *
 * Copyright (c) Isaac Z. Schlueter
 *
 * Permission to use, copy, modify, and/or distribute this software for any
 * purpose with or without fee is hereby granted, provided that the above
 * copyright notice and this permission notice appear in all copies.
 *
 * THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES WITH
 * REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF MERCHANTABILITY AND
 * FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR ANY SPECIAL, DIRECT,
 * INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES WHATSOEVER RESULTING FROM
 * LOSS OF USE, DATA OR PROFITS, WHETHER IN AN ACTION OF CONTRACT, NEGLIGENCE OR
 * OTHER TORTIOUS ACTION, ARISING OUT OF OR IN CONNECTION WITH THE USE OR
 * PERFORMANCE OF THIS SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * isarray 1.0.0 (MIT)
 *
 * (MIT)
 *
 * Copyright (c) 2013 Julian Gruber <julian@juliangruber.com>
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy of
 * this software and associated documentation files (the "Software"), to deal in
 * the Software without restriction, including without limitation the rights to
 * use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies
 * of the Software, and to permit persons to whom the Software is furnished to do
 * so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 * SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * jszip 3.10.1 ((MIT OR GPL-3.0-or-later))
 *
 * JSZip is dual licensed. At your choice you may use it under the MIT license *or* the GPLv3
 * license.
 *
 * The MIT License
 * ===============
 *
 * Copyright (c) 2009-2016 Stuart Knightley, David Duponchel, Franz Buchinger, António Afonso
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
 * THE SOFTWARE.
 *
 *
 * GPL version 3
 * =============
 *
 *                     GNU GENERAL PUBLIC LICENSE
 *                        Version 3, 29 June 2007
 *
 *  Copyright (C) 2007 Free Software Foundation, Inc. <http://fsf.org/>
 *  Everyone is permitted to copy and distribute verbatim copies
 *  of this license document, but changing it is not allowed.
 *
 *                             Preamble
 *
 *   The GNU General Public License is a free, copyleft license for
 * software and other kinds of works.
 *
 *   The licenses for most software and other practical works are designed
 * to take away your freedom to share and change the works.  By contrast,
 * the GNU General Public License is intended to guarantee your freedom to
 * share and change all versions of a program--to make sure it remains free
 * software for all its users.  We, the Free Software Foundation, use the
 * GNU General Public License for most of our software; it applies also to
 * any other work released this way by its authors.  You can apply it to
 * your programs, too.
 *
 *   When we speak of free software, we are referring to freedom, not
 * price.  Our General Public Licenses are designed to make sure that you
 * have the freedom to distribute copies of free software (and charge for
 * them if you wish), that you receive source code or can get it if you
 * want it, that you can change the software or use pieces of it in new
 * free programs, and that you know you can do these things.
 *
 *   To protect your rights, we need to prevent others from denying you
 * these rights or asking you to surrender the rights.  Therefore, you have
 * certain responsibilities if you distribute copies of the software, or if
 * you modify it: responsibilities to respect the freedom of others.
 *
 *   For example, if you distribute copies of such a program, whether
 * gratis or for a fee, you must pass on to the recipients the same
 * freedoms that you received.  You must make sure that they, too, receive
 * or can get the source code.  And you must show them these terms so they
 * know their rights.
 *
 *   Developers that use the GNU GPL protect your rights with two steps:
 * (1) assert copyright on the software, and (2) offer you this License
 * giving you legal permission to copy, distribute and/or modify it.
 *
 *   For the developers' and authors' protection, the GPL clearly explains
 * that there is no warranty for this free software.  For both users' and
 * authors' sake, the GPL requires that modified versions be marked as
 * changed, so that their problems will not be attributed erroneously to
 * authors of previous versions.
 *
 *   Some devices are designed to deny users access to install or run
 * modified versions of the software inside them, although the manufacturer
 * can do so.  This is fundamentally incompatible with the aim of
 * protecting users' freedom to change the software.  The systematic
 * pattern of such abuse occurs in the area of products for individuals to
 * use, which is precisely where it is most unacceptable.  Therefore, we
 * have designed this version of the GPL to prohibit the practice for those
 * products.  If such problems arise substantially in other domains, we
 * stand ready to extend this provision to those domains in future versions
 * of the GPL, as needed to protect the freedom of users.
 *
 *   Finally, every program is threatened constantly by software patents.
 * States should not allow patents to restrict development and use of
 * software on general-purpose computers, but in those that do, we wish to
 * avoid the special danger that patents applied to a free program could
 * make it effectively proprietary.  To prevent this, the GPL assures that
 * patents cannot be used to render the program non-free.
 *
 *   The precise terms and conditions for copying, distribution and
 * modification follow.
 *
 *                        TERMS AND CONDITIONS
 *
 *   0. Definitions.
 *
 *   "This License" refers to version 3 of the GNU General Public License.
 *
 *   "Copyright" also means copyright-like laws that apply to other kinds of
 * works, such as semiconductor masks.
 *
 *   "The Program" refers to any copyrightable work licensed under this
 * License.  Each licensee is addressed as "you".  "Licensees" and
 * "recipients" may be individuals or organizations.
 *
 *   To "modify" a work means to copy from or adapt all or part of the work
 * in a fashion requiring copyright permission, other than the making of an
 * exact copy.  The resulting work is called a "modified version" of the
 * earlier work or a work "based on" the earlier work.
 *
 *   A "covered work" means either the unmodified Program or a work based
 * on the Program.
 *
 *   To "propagate" a work means to do anything with it that, without
 * permission, would make you directly or secondarily liable for
 * infringement under applicable copyright law, except executing it on a
 * computer or modifying a private copy.  Propagation includes copying,
 * distribution (with or without modification), making available to the
 * public, and in some countries other activities as well.
 *
 *   To "convey" a work means any kind of propagation that enables other
 * parties to make or receive copies.  Mere interaction with a user through
 * a computer network, with no transfer of a copy, is not conveying.
 *
 *   An interactive user interface displays "Appropriate Legal Notices"
 * to the extent that it includes a convenient and prominently visible
 * feature that (1) displays an appropriate copyright notice, and (2)
 * tells the user that there is no warranty for the work (except to the
 * extent that warranties are provided), that licensees may convey the
 * work under this License, and how to view a copy of this License.  If
 * the interface presents a list of user commands or options, such as a
 * menu, a prominent item in the list meets this criterion.
 *
 *   1. Source Code.
 *
 *   The "source code" for a work means the preferred form of the work
 * for making modifications to it.  "Object code" means any non-source
 * form of a work.
 *
 *   A "Standard Interface" means an interface that either is an official
 * standard defined by a recognized standards body, or, in the case of
 * interfaces specified for a particular programming language, one that
 * is widely used among developers working in that language.
 *
 *   The "System Libraries" of an executable work include anything, other
 * than the work as a whole, that (a) is included in the normal form of
 * packaging a Major Component, but which is not part of that Major
 * Component, and (b) serves only to enable use of the work with that
 * Major Component, or to implement a Standard Interface for which an
 * implementation is available to the public in source code form.  A
 * "Major Component", in this context, means a major essential component
 * (kernel, window system, and so on) of the specific operating system
 * (if any) on which the executable work runs, or a compiler used to
 * produce the work, or an object code interpreter used to run it.
 *
 *   The "Corresponding Source" for a work in object code form means all
 * the source code needed to generate, install, and (for an executable
 * work) run the object code and to modify the work, including scripts to
 * control those activities.  However, it does not include the work's
 * System Libraries, or general-purpose tools or generally available free
 * programs which are used unmodified in performing those activities but
 * which are not part of the work.  For example, Corresponding Source
 * includes interface definition files associated with source files for
 * the work, and the source code for shared libraries and dynamically
 * linked subprograms that the work is specifically designed to require,
 * such as by intimate data communication or control flow between those
 * subprograms and other parts of the work.
 *
 *   The Corresponding Source need not include anything that users
 * can regenerate automatically from other parts of the Corresponding
 * Source.
 *
 *   The Corresponding Source for a work in source code form is that
 * same work.
 *
 *   2. Basic Permissions.
 *
 *   All rights granted under this License are granted for the term of
 * copyright on the Program, and are irrevocable provided the stated
 * conditions are met.  This License explicitly affirms your unlimited
 * permission to run the unmodified Program.  The output from running a
 * covered work is covered by this License only if the output, given its
 * content, constitutes a covered work.  This License acknowledges your
 * rights of fair use or other equivalent, as provided by copyright law.
 *
 *   You may make, run and propagate covered works that you do not
 * convey, without conditions so long as your license otherwise remains
 * in force.  You may convey covered works to others for the sole purpose
 * of having them make modifications exclusively for you, or provide you
 * with facilities for running those works, provided that you comply with
 * the terms of this License in conveying all material for which you do
 * not control copyright.  Those thus making or running the covered works
 * for you must do so exclusively on your behalf, under your direction
 * and control, on terms that prohibit them from making any copies of
 * your copyrighted material outside their relationship with you.
 *
 *   Conveying under any other circumstances is permitted solely under
 * the conditions stated below.  Sublicensing is not allowed; section 10
 * makes it unnecessary.
 *
 *   3. Protecting Users' Legal Rights From Anti-Circumvention Law.
 *
 *   No covered work shall be deemed part of an effective technological
 * measure under any applicable law fulfilling obligations under article
 * 11 of the WIPO copyright treaty adopted on 20 December 1996, or
 * similar laws prohibiting or restricting circumvention of such
 * measures.
 *
 *   When you convey a covered work, you waive any legal power to forbid
 * circumvention of technological measures to the extent such circumvention
 * is effected by exercising rights under this License with respect to
 * the covered work, and you disclaim any intention to limit operation or
 * modification of the work as a means of enforcing, against the work's
 * users, your or third parties' legal rights to forbid circumvention of
 * technological measures.
 *
 *   4. Conveying Verbatim Copies.
 *
 *   You may convey verbatim copies of the Program's source code as you
 * receive it, in any medium, provided that you conspicuously and
 * appropriately publish on each copy an appropriate copyright notice;
 * keep intact all notices stating that this License and any
 * non-permissive terms added in accord with section 7 apply to the code;
 * keep intact all notices of the absence of any warranty; and give all
 * recipients a copy of this License along with the Program.
 *
 *   You may charge any price or no price for each copy that you convey,
 * and you may offer support or warranty protection for a fee.
 *
 *   5. Conveying Modified Source Versions.
 *
 *   You may convey a work based on the Program, or the modifications to
 * produce it from the Program, in the form of source code under the
 * terms of section 4, provided that you also meet all of these conditions:
 *
 *     a) The work must carry prominent notices stating that you modified
 *     it, and giving a relevant date.
 *
 *     b) The work must carry prominent notices stating that it is
 *     released under this License and any conditions added under section
 *     7.  This requirement modifies the requirement in section 4 to
 *     "keep intact all notices".
 *
 *     c) You must license the entire work, as a whole, under this
 *     License to anyone who comes into possession of a copy.  This
 *     License will therefore apply, along with any applicable section 7
 *     additional terms, to the whole of the work, and all its parts,
 *     regardless of how they are packaged.  This License gives no
 *     permission to license the work in any other way, but it does not
 *     invalidate such permission if you have separately received it.
 *
 *     d) If the work has interactive user interfaces, each must display
 *     Appropriate Legal Notices; however, if the Program has interactive
 *     interfaces that do not display Appropriate Legal Notices, your
 *     work need not make them do so.
 *
 *   A compilation of a covered work with other separate and independent
 * works, which are not by their nature extensions of the covered work,
 * and which are not combined with it such as to form a larger program,
 * in or on a volume of a storage or distribution medium, is called an
 * "aggregate" if the compilation and its resulting copyright are not
 * used to limit the access or legal rights of the compilation's users
 * beyond what the individual works permit.  Inclusion of a covered work
 * in an aggregate does not cause this License to apply to the other
 * parts of the aggregate.
 *
 *   6. Conveying Non-Source Forms.
 *
 *   You may convey a covered work in object code form under the terms
 * of sections 4 and 5, provided that you also convey the
 * machine-readable Corresponding Source under the terms of this License,
 * in one of these ways:
 *
 *     a) Convey the object code in, or embodied in, a physical product
 *     (including a physical distribution medium), accompanied by the
 *     Corresponding Source fixed on a durable physical medium
 *     customarily used for software interchange.
 *
 *     b) Convey the object code in, or embodied in, a physical product
 *     (including a physical distribution medium), accompanied by a
 *     written offer, valid for at least three years and valid for as
 *     long as you offer spare parts or customer support for that product
 *     model, to give anyone who possesses the object code either (1) a
 *     copy of the Corresponding Source for all the software in the
 *     product that is covered by this License, on a durable physical
 *     medium customarily used for software interchange, for a price no
 *     more than your reasonable cost of physically performing this
 *     conveying of source, or (2) access to copy the
 *     Corresponding Source from a network server at no charge.
 *
 *     c) Convey individual copies of the object code with a copy of the
 *     written offer to provide the Corresponding Source.  This
 *     alternative is allowed only occasionally and noncommercially, and
 *     only if you received the object code with such an offer, in accord
 *     with subsection 6b.
 *
 *     d) Convey the object code by offering access from a designated
 *     place (gratis or for a charge), and offer equivalent access to the
 *     Corresponding Source in the same way through the same place at no
 *     further charge.  You need not require recipients to copy the
 *     Corresponding Source along with the object code.  If the place to
 *     copy the object code is a network server, the Corresponding Source
 *     may be on a different server (operated by you or a third party)
 *     that supports equivalent copying facilities, provided you maintain
 *     clear directions next to the object code saying where to find the
 *     Corresponding Source.  Regardless of what server hosts the
 *     Corresponding Source, you remain obligated to ensure that it is
 *     available for as long as needed to satisfy these requirements.
 *
 *     e) Convey the object code using peer-to-peer transmission, provided
 *     you inform other peers where the object code and Corresponding
 *     Source of the work are being offered to the general public at no
 *     charge under subsection 6d.
 *
 *   A separable portion of the object code, whose source code is excluded
 * from the Corresponding Source as a System Library, need not be
 * included in conveying the object code work.
 *
 *   A "User Product" is either (1) a "consumer product", which means any
 * tangible personal property which is normally used for personal, family,
 * or household purposes, or (2) anything designed or sold for incorporation
 * into a dwelling.  In determining whether a product is a consumer product,
 * doubtful cases shall be resolved in favor of coverage.  For a particular
 * product received by a particular user, "normally used" refers to a
 * typical or common use of that class of product, regardless of the status
 * of the particular user or of the way in which the particular user
 * actually uses, or expects or is expected to use, the product.  A product
 * is a consumer product regardless of whether the product has substantial
 * commercial, industrial or non-consumer uses, unless such uses represent
 * the only significant mode of use of the product.
 *
 *   "Installation Information" for a User Product means any methods,
 * procedures, authorization keys, or other information required to install
 * and execute modified versions of a covered work in that User Product from
 * a modified version of its Corresponding Source.  The information must
 * suffice to ensure that the continued functioning of the modified object
 * code is in no case prevented or interfered with solely because
 * modification has been made.
 *
 *   If you convey an object code work under this section in, or with, or
 * specifically for use in, a User Product, and the conveying occurs as
 * part of a transaction in which the right of possession and use of the
 * User Product is transferred to the recipient in perpetuity or for a
 * fixed term (regardless of how the transaction is characterized), the
 * Corresponding Source conveyed under this section must be accompanied
 * by the Installation Information.  But this requirement does not apply
 * if neither you nor any third party retains the ability to install
 * modified object code on the User Product (for example, the work has
 * been installed in ROM).
 *
 *   The requirement to provide Installation Information does not include a
 * requirement to continue to provide support service, warranty, or updates
 * for a work that has been modified or installed by the recipient, or for
 * the User Product in which it has been modified or installed.  Access to a
 * network may be denied when the modification itself materially and
 * adversely affects the operation of the network or violates the rules and
 * protocols for communication across the network.
 *
 *   Corresponding Source conveyed, and Installation Information provided,
 * in accord with this section must be in a format that is publicly
 * documented (and with an implementation available to the public in
 * source code form), and must require no special password or key for
 * unpacking, reading or copying.
 *
 *   7. Additional Terms.
 *
 *   "Additional permissions" are terms that supplement the terms of this
 * License by making exceptions from one or more of its conditions.
 * Additional permissions that are applicable to the entire Program shall
 * be treated as though they were included in this License, to the extent
 * that they are valid under applicable law.  If additional permissions
 * apply only to part of the Program, that part may be used separately
 * under those permissions, but the entire Program remains governed by
 * this License without regard to the additional permissions.
 *
 *   When you convey a copy of a covered work, you may at your option
 * remove any additional permissions from that copy, or from any part of
 * it.  (Additional permissions may be written to require their own
 * removal in certain cases when you modify the work.)  You may place
 * additional permissions on material, added by you to a covered work,
 * for which you have or can give appropriate copyright permission.
 *
 *   Notwithstanding any other provision of this License, for material you
 * add to a covered work, you may (if authorized by the copyright holders of
 * that material) supplement the terms of this License with terms:
 *
 *     a) Disclaiming warranty or limiting liability differently from the
 *     terms of sections 15 and 16 of this License; or
 *
 *     b) Requiring preservation of specified reasonable legal notices or
 *     author attributions in that material or in the Appropriate Legal
 *     Notices displayed by works containing it; or
 *
 *     c) Prohibiting misrepresentation of the origin of that material, or
 *     requiring that modified versions of such material be marked in
 *     reasonable ways as different from the original version; or
 *
 *     d) Limiting the use for publicity purposes of names of licensors or
 *     authors of the material; or
 *
 *     e) Declining to grant rights under trademark law for use of some
 *     trade names, trademarks, or service marks; or
 *
 *     f) Requiring indemnification of licensors and authors of that
 *     material by anyone who conveys the material (or modified versions of
 *     it) with contractual assumptions of liability to the recipient, for
 *     any liability that these contractual assumptions directly impose on
 *     those licensors and authors.
 *
 *   All other non-permissive additional terms are considered "further
 * restrictions" within the meaning of section 10.  If the Program as you
 * received it, or any part of it, contains a notice stating that it is
 * governed by this License along with a term that is a further
 * restriction, you may remove that term.  If a license document contains
 * a further restriction but permits relicensing or conveying under this
 * License, you may add to a covered work material governed by the terms
 * of that license document, provided that the further restriction does
 * not survive such relicensing or conveying.
 *
 *   If you add terms to a covered work in accord with this section, you
 * must place, in the relevant source files, a statement of the
 * additional terms that apply to those files, or a notice indicating
 * where to find the applicable terms.
 *
 *   Additional terms, permissive or non-permissive, may be stated in the
 * form of a separately written license, or stated as exceptions;
 * the above requirements apply either way.
 *
 *   8. Termination.
 *
 *   You may not propagate or modify a covered work except as expressly
 * provided under this License.  Any attempt otherwise to propagate or
 * modify it is void, and will automatically terminate your rights under
 * this License (including any patent licenses granted under the third
 * paragraph of section 11).
 *
 *   However, if you cease all violation of this License, then your
 * license from a particular copyright holder is reinstated (a)
 * provisionally, unless and until the copyright holder explicitly and
 * finally terminates your license, and (b) permanently, if the copyright
 * holder fails to notify you of the violation by some reasonable means
 * prior to 60 days after the cessation.
 *
 *   Moreover, your license from a particular copyright holder is
 * reinstated permanently if the copyright holder notifies you of the
 * violation by some reasonable means, this is the first time you have
 * received notice of violation of this License (for any work) from that
 * copyright holder, and you cure the violation prior to 30 days after
 * your receipt of the notice.
 *
 *   Termination of your rights under this section does not terminate the
 * licenses of parties who have received copies or rights from you under
 * this License.  If your rights have been terminated and not permanently
 * reinstated, you do not qualify to receive new licenses for the same
 * material under section 10.
 *
 *   9. Acceptance Not Required for Having Copies.
 *
 *   You are not required to accept this License in order to receive or
 * run a copy of the Program.  Ancillary propagation of a covered work
 * occurring solely as a consequence of using peer-to-peer transmission
 * to receive a copy likewise does not require acceptance.  However,
 * nothing other than this License grants you permission to propagate or
 * modify any covered work.  These actions infringe copyright if you do
 * not accept this License.  Therefore, by modifying or propagating a
 * covered work, you indicate your acceptance of this License to do so.
 *
 *   10. Automatic Licensing of Downstream Recipients.
 *
 *   Each time you convey a covered work, the recipient automatically
 * receives a license from the original licensors, to run, modify and
 * propagate that work, subject to this License.  You are not responsible
 * for enforcing compliance by third parties with this License.
 *
 *   An "entity transaction" is a transaction transferring control of an
 * organization, or substantially all assets of one, or subdividing an
 * organization, or merging organizations.  If propagation of a covered
 * work results from an entity transaction, each party to that
 * transaction who receives a copy of the work also receives whatever
 * licenses to the work the party's predecessor in interest had or could
 * give under the previous paragraph, plus a right to possession of the
 * Corresponding Source of the work from the predecessor in interest, if
 * the predecessor has it or can get it with reasonable efforts.
 *
 *   You may not impose any further restrictions on the exercise of the
 * rights granted or affirmed under this License.  For example, you may
 * not impose a license fee, royalty, or other charge for exercise of
 * rights granted under this License, and you may not initiate litigation
 * (including a cross-claim or counterclaim in a lawsuit) alleging that
 * any patent claim is infringed by making, using, selling, offering for
 * sale, or importing the Program or any portion of it.
 *
 *   11. Patents.
 *
 *   A "contributor" is a copyright holder who authorizes use under this
 * License of the Program or a work on which the Program is based.  The
 * work thus licensed is called the contributor's "contributor version".
 *
 *   A contributor's "essential patent claims" are all patent claims
 * owned or controlled by the contributor, whether already acquired or
 * hereafter acquired, that would be infringed by some manner, permitted
 * by this License, of making, using, or selling its contributor version,
 * but do not include claims that would be infringed only as a
 * consequence of further modification of the contributor version.  For
 * purposes of this definition, "control" includes the right to grant
 * patent sublicenses in a manner consistent with the requirements of
 * this License.
 *
 *   Each contributor grants you a non-exclusive, worldwide, royalty-free
 * patent license under the contributor's essential patent claims, to
 * make, use, sell, offer for sale, import and otherwise run, modify and
 * propagate the contents of its contributor version.
 *
 *   In the following three paragraphs, a "patent license" is any express
 * agreement or commitment, however denominated, not to enforce a patent
 * (such as an express permission to practice a patent or covenant not to
 * sue for patent infringement).  To "grant" such a patent license to a
 * party means to make such an agreement or commitment not to enforce a
 * patent against the party.
 *
 *   If you convey a covered work, knowingly relying on a patent license,
 * and the Corresponding Source of the work is not available for anyone
 * to copy, free of charge and under the terms of this License, through a
 * publicly available network server or other readily accessible means,
 * then you must either (1) cause the Corresponding Source to be so
 * available, or (2) arrange to deprive yourself of the benefit of the
 * patent license for this particular work, or (3) arrange, in a manner
 * consistent with the requirements of this License, to extend the patent
 * license to downstream recipients.  "Knowingly relying" means you have
 * actual knowledge that, but for the patent license, your conveying the
 * covered work in a country, or your recipient's use of the covered work
 * in a country, would infringe one or more identifiable patents in that
 * country that you have reason to believe are valid.
 *
 *   If, pursuant to or in connection with a single transaction or
 * arrangement, you convey, or propagate by procuring conveyance of, a
 * covered work, and grant a patent license to some of the parties
 * receiving the covered work authorizing them to use, propagate, modify
 * or convey a specific copy of the covered work, then the patent license
 * you grant is automatically extended to all recipients of the covered
 * work and works based on it.
 *
 *   A patent license is "discriminatory" if it does not include within
 * the scope of its coverage, prohibits the exercise of, or is
 * conditioned on the non-exercise of one or more of the rights that are
 * specifically granted under this License.  You may not convey a covered
 * work if you are a party to an arrangement with a third party that is
 * in the business of distributing software, under which you make payment
 * to the third party based on the extent of your activity of conveying
 * the work, and under which the third party grants, to any of the
 * parties who would receive the covered work from you, a discriminatory
 * patent license (a) in connection with copies of the covered work
 * conveyed by you (or copies made from those copies), or (b) primarily
 * for and in connection with specific products or compilations that
 * contain the covered work, unless you entered into that arrangement,
 * or that patent license was granted, prior to 28 March 2007.
 *
 *   Nothing in this License shall be construed as excluding or limiting
 * any implied license or other defenses to infringement that may
 * otherwise be available to you under applicable patent law.
 *
 *   12. No Surrender of Others' Freedom.
 *
 *   If conditions are imposed on you (whether by court order, agreement or
 * otherwise) that contradict the conditions of this License, they do not
 * excuse you from the conditions of this License.  If you cannot convey a
 * covered work so as to satisfy simultaneously your obligations under this
 * License and any other pertinent obligations, then as a consequence you may
 * not convey it at all.  For example, if you agree to terms that obligate you
 * to collect a royalty for further conveying from those to whom you convey
 * the Program, the only way you could satisfy both those terms and this
 * License would be to refrain entirely from conveying the Program.
 *
 *   13. Use with the GNU Affero General Public License.
 *
 *   Notwithstanding any other provision of this License, you have
 * permission to link or combine any covered work with a work licensed
 * under version 3 of the GNU Affero General Public License into a single
 * combined work, and to convey the resulting work.  The terms of this
 * License will continue to apply to the part which is the covered work,
 * but the special requirements of the GNU Affero General Public License,
 * section 13, concerning interaction through a network will apply to the
 * combination as such.
 *
 *   14. Revised Versions of this License.
 *
 *   The Free Software Foundation may publish revised and/or new versions of
 * the GNU General Public License from time to time.  Such new versions will
 * be similar in spirit to the present version, but may differ in detail to
 * address new problems or concerns.
 *
 *   Each version is given a distinguishing version number.  If the
 * Program specifies that a certain numbered version of the GNU General
 * Public License "or any later version" applies to it, you have the
 * option of following the terms and conditions either of that numbered
 * version or of any later version published by the Free Software
 * Foundation.  If the Program does not specify a version number of the
 * GNU General Public License, you may choose any version ever published
 * by the Free Software Foundation.
 *
 *   If the Program specifies that a proxy can decide which future
 * versions of the GNU General Public License can be used, that proxy's
 * public statement of acceptance of a version permanently authorizes you
 * to choose that version for the Program.
 *
 *   Later license versions may give you additional or different
 * permissions.  However, no additional obligations are imposed on any
 * author or copyright holder as a result of your choosing to follow a
 * later version.
 *
 *   15. Disclaimer of Warranty.
 *
 *   THERE IS NO WARRANTY FOR THE PROGRAM, TO THE EXTENT PERMITTED BY
 * APPLICABLE LAW.  EXCEPT WHEN OTHERWISE STATED IN WRITING THE COPYRIGHT
 * HOLDERS AND/OR OTHER PARTIES PROVIDE THE PROGRAM "AS IS" WITHOUT WARRANTY
 * OF ANY KIND, EITHER EXPRESSED OR IMPLIED, INCLUDING, BUT NOT LIMITED TO,
 * THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR
 * PURPOSE.  THE ENTIRE RISK AS TO THE QUALITY AND PERFORMANCE OF THE PROGRAM
 * IS WITH YOU.  SHOULD THE PROGRAM PROVE DEFECTIVE, YOU ASSUME THE COST OF
 * ALL NECESSARY SERVICING, REPAIR OR CORRECTION.
 *
 *   16. Limitation of Liability.
 *
 *   IN NO EVENT UNLESS REQUIRED BY APPLICABLE LAW OR AGREED TO IN WRITING
 * WILL ANY COPYRIGHT HOLDER, OR ANY OTHER PARTY WHO MODIFIES AND/OR CONVEYS
 * THE PROGRAM AS PERMITTED ABOVE, BE LIABLE TO YOU FOR DAMAGES, INCLUDING ANY
 * GENERAL, SPECIAL, INCIDENTAL OR CONSEQUENTIAL DAMAGES ARISING OUT OF THE
 * USE OR INABILITY TO USE THE PROGRAM (INCLUDING BUT NOT LIMITED TO LOSS OF
 * DATA OR DATA BEING RENDERED INACCURATE OR LOSSES SUSTAINED BY YOU OR THIRD
 * PARTIES OR A FAILURE OF THE PROGRAM TO OPERATE WITH ANY OTHER PROGRAMS),
 * EVEN IF SUCH HOLDER OR OTHER PARTY HAS BEEN ADVISED OF THE POSSIBILITY OF
 * SUCH DAMAGES.
 *
 *   17. Interpretation of Sections 15 and 16.
 *
 *   If the disclaimer of warranty and limitation of liability provided
 * above cannot be given local legal effect according to their terms,
 * reviewing courts shall apply local law that most closely approximates
 * an absolute waiver of all civil liability in connection with the
 * Program, unless a warranty or assumption of liability accompanies a
 * copy of the Program in return for a fee.
 *
 *                      END OF TERMS AND CONDITIONS
 *
 * ----------------------------------------------------------------
 *
 * lie 3.3.0 (MIT)
 *
 * #Copyright (c) 2014-2018 Calvin Metcalf, Jordan Harband
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated documentation files (the "Software"), to deal in the Software without restriction, including without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the Software is furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all copies or substantial portions of the Software.
 *
 * **THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.**
 *
 * ----------------------------------------------------------------
 *
 * pako 1.0.11 ((MIT AND Zlib))
 *
 * (The MIT License)
 *
 * Copyright (C) 2014-2017 by Vitaly Puzrin and Andrei Tuputcyn
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
 * THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * pptxgenjs 4.0.1 (MIT)
 *
 * The MIT License (MIT)
 *
 * Copyright (c) 2015-2022 Brent Ely
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 * SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * process-nextick-args 2.0.1 (MIT)
 *
 * # Copyright (c) 2015 Calvin Metcalf
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * **THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 * SOFTWARE.**
 *
 * ----------------------------------------------------------------
 *
 * readable-stream 2.3.8 (MIT)
 *
 * Node.js is licensed for use as follows:
 *
 * """
 * Copyright Node.js contributors. All rights reserved.
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * This license applies to parts of Node.js originating from the
 * https://github.com/joyent/node repository:
 *
 * """
 * Copyright Joyent, Inc. and other Node contributors. All rights reserved.
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * ----------------------------------------------------------------
 *
 * safe-buffer 5.1.2 (MIT)
 *
 * The MIT License (MIT)
 *
 * Copyright (c) Feross Aboukhadijeh
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
 * THE SOFTWARE.
 *
 * ----------------------------------------------------------------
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
 * setimmediate 1.0.5 (MIT)
 *
 * Copyright (c) 2012 Barnesandnoble.com, llc, Donavon West, and Domenic Denicola
 *
 * Permission is hereby granted, free of charge, to any person obtaining
 * a copy of this software and associated documentation files (the
 * "Software"), to deal in the Software without restriction, including
 * without limitation the rights to use, copy, modify, merge, publish,
 * distribute, sublicense, and/or sell copies of the Software, and to
 * permit persons to whom the Software is furnished to do so, subject to
 * the following conditions:
 *
 * The above copyright notice and this permission notice shall be
 * included in all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 * EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
 * MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE
 * LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION
 * OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION
 * WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * string_decoder 1.1.1 (MIT)
 *
 * Node.js is licensed for use as follows:
 *
 * """
 * Copyright Node.js contributors. All rights reserved.
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * This license applies to parts of Node.js originating from the
 * https://github.com/joyent/node repository:
 *
 * """
 * Copyright Joyent, Inc. and other Node contributors. All rights reserved.
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * ----------------------------------------------------------------
 *
 * util-deprecate 1.0.2 (MIT)
 *
 * (The MIT License)
 *
 * Copyright (c) 2014 Nathan Rajlich <nathan@tootallnate.net>
 *
 * Permission is hereby granted, free of charge, to any person
 * obtaining a copy of this software and associated documentation
 * files (the "Software"), to deal in the Software without
 * restriction, including without limitation the rights to use,
 * copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the
 * Software is furnished to do so, subject to the following
 * conditions:
 *
 * The above copyright notice and this permission notice shall be
 * included in all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 * EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES
 * OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT
 * HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY,
 * WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR
 * OTHER DEALINGS IN THE SOFTWARE.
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
var dh=Object.create;var Zi=Object.defineProperty;var hh=Object.getOwnPropertyDescriptor;var uh=Object.getOwnPropertyNames;var ph=Object.getPrototypeOf,gh=Object.prototype.hasOwnProperty;var $e=(e=>typeof require<"u"?require:typeof Proxy<"u"?new Proxy(e,{get:(t,r)=>(typeof require<"u"?require:t)[r]}):e)(function(e){if(typeof require<"u")return require.
apply(this,arguments);throw Error('Dynamic require of "'+e+'" is not supported')});var L=(e,t)=>()=>{try{return t||e((t={exports:{}}).exports,t),t.exports}catch(r){throw t=0,r}},mh=(e,t)=>{for(var r in t)Zi(e,r,{get:t[r],enumerable:!0})},vh=(e,t,r,a)=>{
if(t&&typeof t=="object"||typeof t=="function")for(let i of uh(t))!gh.call(e,i)&&i!==r&&Zi(e,i,{get:()=>t[i],enumerable:!(a=hh(t,i))||a.enumerable});return e};var Ji=(e,t,r)=>(r=e!=null?dh(ph(e)):{},vh(t||!e||!e.__esModule?Zi(r,"default",{value:e,enumerable:!0}):r,e));var Gr=L((Rx,Ki)=>{"use strict";typeof process>"u"||!process.version||process.version.indexOf("v0.")===0||process.version.indexOf("v1.")===0&&process.version.indexOf(
"v1.8.")!==0?Ki.exports={nextTick:xh}:Ki.exports=process;function xh(e,t,r,a){if(typeof e!="function")throw new TypeError('"callback" argument must be a functio\
n');var i=arguments.length,o,l;switch(i){case 0:case 1:return process.nextTick(e);case 2:return process.nextTick(function(){e.call(null,t)});case 3:return process.
nextTick(function(){e.call(null,t,r)});case 4:return process.nextTick(function(){e.call(null,t,r,a)});default:for(o=new Array(i-1),l=0;l<o.length;)o[l++]=arguments[l];
return process.nextTick(function(){e.apply(null,o)})}}});var Is=L((kx,Ms)=>{var wh={}.toString;Ms.exports=Array.isArray||function(e){return wh.call(e)=="[object Array]"}});var ji=L((Px,zs)=>{zs.exports=$e("stream")});var Qr=L(($i,Os)=>{var Xa=$e("buffer"),et=Xa.Buffer;function Us(e,t){for(var r in e)t[r]=e[r]}et.from&&et.alloc&&et.allocUnsafe&&et.allocUnsafeSlow?Os.exports=Xa:
(Us(Xa,$i),$i.Buffer=jt);function jt(e,t,r){return et(e,t,r)}Us(et,jt);jt.from=function(e,t,r){if(typeof e=="number")throw new TypeError("Argument must not be a\
 number");return et(e,t,r)};jt.alloc=function(e,t,r){if(typeof e!="number")throw new TypeError("Argument must be a number");var a=et(e);return t!==void 0?typeof r==
"string"?a.fill(t,r):a.fill(t):a.fill(0),a};jt.allocUnsafe=function(e){if(typeof e!="number")throw new TypeError("Argument must be a number");return et(e)};jt.allocUnsafeSlow=
function(e){if(typeof e!="number")throw new TypeError("Argument must be a number");return Xa.SlowBuffer(e)}});var $t=L(pe=>{function yh(e){return Array.isArray?Array.isArray(e):Wa(e)==="[object Array]"}pe.isArray=yh;function bh(e){return typeof e=="boolean"}pe.isBoolean=
bh;function Ch(e){return e===null}pe.isNull=Ch;function _h(e){return e==null}pe.isNullOrUndefined=_h;function Lh(e){return typeof e=="number"}pe.isNumber=Lh;function Dh(e){
return typeof e=="string"}pe.isString=Dh;function Bh(e){return typeof e=="symbol"}pe.isSymbol=Bh;function Eh(e){return e===void 0}pe.isUndefined=Eh;function Nh(e){
return Wa(e)==="[object RegExp]"}pe.isRegExp=Nh;function Sh(e){return typeof e=="object"&&e!==null}pe.isObject=Sh;function Th(e){return Wa(e)==="[object Date]"}
pe.isDate=Th;function Fh(e){return Wa(e)==="[object Error]"||e instanceof Error}pe.isError=Fh;function Rh(e){return typeof e=="function"}pe.isFunction=Rh;function kh(e){
return e===null||typeof e=="boolean"||typeof e=="number"||typeof e=="string"||typeof e=="symbol"||typeof e>"u"}pe.isPrimitive=kh;pe.isBuffer=$e("buffer").Buffer.
isBuffer;function Wa(e){return Object.prototype.toString.call(e)}});var Xs=L((Ix,en)=>{typeof Object.create=="function"?en.exports=function(t,r){r&&(t.super_=r,t.prototype=Object.create(r.prototype,{constructor:{value:t,enumerable:!1,
writable:!0,configurable:!0}}))}:en.exports=function(t,r){if(r){t.super_=r;var a=function(){};a.prototype=r.prototype,t.prototype=new a,t.prototype.constructor=
t}}});var er=L((zx,rn)=>{try{if(tn=$e("util"),typeof tn.inherits!="function")throw"";rn.exports=tn.inherits}catch{rn.exports=Xs()}var tn});var qs=L((Ux,an)=>{"use strict";function Ph(e,t){if(!(e instanceof t))throw new TypeError("Cannot call a class as a function")}var Ws=Qr().Buffer,Vr=$e("util");
function Mh(e,t,r){e.copy(t,r)}an.exports=(function(){function e(){Ph(this,e),this.head=null,this.tail=null,this.length=0}return e.prototype.push=function(r){var a={
data:r,next:null};this.length>0?this.tail.next=a:this.head=a,this.tail=a,++this.length},e.prototype.unshift=function(r){var a={data:r,next:this.head};this.length===
0&&(this.tail=a),this.head=a,++this.length},e.prototype.shift=function(){if(this.length!==0){var r=this.head.data;return this.length===1?this.head=this.tail=null:
this.head=this.head.next,--this.length,r}},e.prototype.clear=function(){this.head=this.tail=null,this.length=0},e.prototype.join=function(r){if(this.length===0)
return"";for(var a=this.head,i=""+a.data;a=a.next;)i+=r+a.data;return i},e.prototype.concat=function(r){if(this.length===0)return Ws.alloc(0);for(var a=Ws.allocUnsafe(
r>>>0),i=this.head,o=0;i;)Mh(i.data,a,o),o+=i.data.length,i=i.next;return a},e})();Vr&&Vr.inspect&&Vr.inspect.custom&&(an.exports.prototype[Vr.inspect.custom]=function(){
var e=Vr.inspect({length:this.length});return this.constructor.name+" "+e})});var nn=L((Ox,Gs)=>{"use strict";var qa=Gr();function Ih(e,t){var r=this,a=this._readableState&&this._readableState.destroyed,i=this._writableState&&this._writableState.
destroyed;return a||i?(t?t(e):e&&(this._writableState?this._writableState.errorEmitted||(this._writableState.errorEmitted=!0,qa.nextTick(Ga,this,e)):qa.nextTick(
Ga,this,e)),this):(this._readableState&&(this._readableState.destroyed=!0),this._writableState&&(this._writableState.destroyed=!0),this._destroy(e||null,function(o){
!t&&o?r._writableState?r._writableState.errorEmitted||(r._writableState.errorEmitted=!0,qa.nextTick(Ga,r,o)):qa.nextTick(Ga,r,o):t&&t(o)}),this)}function zh(){this.
_readableState&&(this._readableState.destroyed=!1,this._readableState.reading=!1,this._readableState.ended=!1,this._readableState.endEmitted=!1),this._writableState&&
(this._writableState.destroyed=!1,this._writableState.ended=!1,this._writableState.ending=!1,this._writableState.finalCalled=!1,this._writableState.prefinished=
!1,this._writableState.finished=!1,this._writableState.errorEmitted=!1)}function Ga(e,t){e.emit("error",t)}Gs.exports={destroy:Ih,undestroy:zh}});var Vs=L((Xx,Qs)=>{Qs.exports=$e("util").deprecate});var sn=L((Wx,el)=>{"use strict";var Et=Gr();el.exports=ie;function Ys(e){var t=this;this.next=null,this.entry=null,this.finish=function(){ru(t,e)}}var Uh=!process.
browser&&["v0.10","v0.9."].indexOf(process.version.slice(0,5))>-1?setImmediate:Et.nextTick,tr;ie.WritableState=Yr;var Zs=Object.create($t());Zs.inherits=er();var Oh={
deprecate:Vs()},Js=ji(),Va=Qr().Buffer,Xh=(typeof global<"u"?global:typeof window<"u"?window:typeof self<"u"?self:{}).Uint8Array||function(){};function Wh(e){return Va.
from(e)}function qh(e){return Va.isBuffer(e)||e instanceof Xh}var Ks=nn();Zs.inherits(ie,Js);function Gh(){}function Yr(e,t){tr=tr||Nt(),e=e||{};var r=t instanceof
tr;this.objectMode=!!e.objectMode,r&&(this.objectMode=this.objectMode||!!e.writableObjectMode);var a=e.highWaterMark,i=e.writableHighWaterMark,o=this.objectMode?
16:16*1024;a||a===0?this.highWaterMark=a:r&&(i||i===0)?this.highWaterMark=i:this.highWaterMark=o,this.highWaterMark=Math.floor(this.highWaterMark),this.finalCalled=
!1,this.needDrain=!1,this.ending=!1,this.ended=!1,this.finished=!1,this.destroyed=!1;var l=e.decodeStrings===!1;this.decodeStrings=!l,this.defaultEncoding=e.defaultEncoding||
"utf8",this.length=0,this.writing=!1,this.corked=0,this.sync=!0,this.bufferProcessing=!1,this.onwrite=function(A){Kh(t,A)},this.writecb=null,this.writelen=0,this.
bufferedRequest=null,this.lastBufferedRequest=null,this.pendingcb=0,this.prefinished=!1,this.errorEmitted=!1,this.bufferedRequestCount=0,this.corkedRequestsFree=
new Ys(this)}Yr.prototype.getBuffer=function(){for(var t=this.bufferedRequest,r=[];t;)r.push(t),t=t.next;return r};(function(){try{Object.defineProperty(Yr.prototype,
"buffer",{get:Oh.deprecate(function(){return this.getBuffer()},"_writableState.buffer is deprecated. Use _writableState.getBuffer instead.","DEP0003")})}catch{}})();
var Qa;typeof Symbol=="function"&&Symbol.hasInstance&&typeof Function.prototype[Symbol.hasInstance]=="function"?(Qa=Function.prototype[Symbol.hasInstance],Object.
defineProperty(ie,Symbol.hasInstance,{value:function(e){return Qa.call(this,e)?!0:this!==ie?!1:e&&e._writableState instanceof Yr}})):Qa=function(e){return e instanceof
this};function ie(e){if(tr=tr||Nt(),!Qa.call(ie,this)&&!(this instanceof tr))return new ie(e);this._writableState=new Yr(e,this),this.writable=!0,e&&(typeof e.write==
"function"&&(this._write=e.write),typeof e.writev=="function"&&(this._writev=e.writev),typeof e.destroy=="function"&&(this._destroy=e.destroy),typeof e.final=="\
function"&&(this._final=e.final)),Js.call(this)}ie.prototype.pipe=function(){this.emit("error",new Error("Cannot pipe, not readable"))};function Qh(e,t){var r=new Error(
"write after end");e.emit("error",r),Et.nextTick(t,r)}function Vh(e,t,r,a){var i=!0,o=!1;return r===null?o=new TypeError("May not write null values to stream"):
typeof r!="string"&&r!==void 0&&!t.objectMode&&(o=new TypeError("Invalid non-string/buffer chunk")),o&&(e.emit("error",o),Et.nextTick(a,o),i=!1),i}ie.prototype.
write=function(e,t,r){var a=this._writableState,i=!1,o=!a.objectMode&&qh(e);return o&&!Va.isBuffer(e)&&(e=Wh(e)),typeof t=="function"&&(r=t,t=null),o?t="buffer":
t||(t=a.defaultEncoding),typeof r!="function"&&(r=Gh),a.ended?Qh(this,r):(o||Vh(this,a,e,r))&&(a.pendingcb++,i=Yh(this,a,o,e,t,r)),i};ie.prototype.cork=function(){
var e=this._writableState;e.corked++};ie.prototype.uncork=function(){var e=this._writableState;e.corked&&(e.corked--,!e.writing&&!e.corked&&!e.bufferProcessing&&
e.bufferedRequest&&js(this,e))};ie.prototype.setDefaultEncoding=function(t){if(typeof t=="string"&&(t=t.toLowerCase()),!(["hex","utf8","utf-8","ascii","binary",
"base64","ucs2","ucs-2","utf16le","utf-16le","raw"].indexOf((t+"").toLowerCase())>-1))throw new TypeError("Unknown encoding: "+t);return this._writableState.defaultEncoding=
t,this};function Hh(e,t,r){return!e.objectMode&&e.decodeStrings!==!1&&typeof t=="string"&&(t=Va.from(t,r)),t}Object.defineProperty(ie.prototype,"writableHighWat\
erMark",{enumerable:!1,get:function(){return this._writableState.highWaterMark}});function Yh(e,t,r,a,i,o){if(!r){var l=Hh(t,a,i);a!==l&&(r=!0,i="buffer",a=l)}var A=t.
objectMode?1:a.length;t.length+=A;var c=t.length<t.highWaterMark;if(c||(t.needDrain=!0),t.writing||t.corked){var n=t.lastBufferedRequest;t.lastBufferedRequest={
chunk:a,encoding:i,isBuf:r,callback:o,next:null},n?n.next=t.lastBufferedRequest:t.bufferedRequest=t.lastBufferedRequest,t.bufferedRequestCount+=1}else on(e,t,!1,
A,a,i,o);return c}function on(e,t,r,a,i,o,l){t.writelen=a,t.writecb=l,t.writing=!0,t.sync=!0,r?e._writev(i,t.onwrite):e._write(i,o,t.onwrite),t.sync=!1}function Zh(e,t,r,a,i){
--t.pendingcb,r?(Et.nextTick(i,a),Et.nextTick(Hr,e,t),e._writableState.errorEmitted=!0,e.emit("error",a)):(i(a),e._writableState.errorEmitted=!0,e.emit("error",
a),Hr(e,t))}function Jh(e){e.writing=!1,e.writecb=null,e.length-=e.writelen,e.writelen=0}function Kh(e,t){var r=e._writableState,a=r.sync,i=r.writecb;if(Jh(r),t)
Zh(e,r,a,t,i);else{var o=$s(r);!o&&!r.corked&&!r.bufferProcessing&&r.bufferedRequest&&js(e,r),a?Uh(Hs,e,r,o,i):Hs(e,r,o,i)}}function Hs(e,t,r,a){r||jh(e,t),t.pendingcb--,
a(),Hr(e,t)}function jh(e,t){t.length===0&&t.needDrain&&(t.needDrain=!1,e.emit("drain"))}function js(e,t){t.bufferProcessing=!0;var r=t.bufferedRequest;if(e._writev&&
r&&r.next){var a=t.bufferedRequestCount,i=new Array(a),o=t.corkedRequestsFree;o.entry=r;for(var l=0,A=!0;r;)i[l]=r,r.isBuf||(A=!1),r=r.next,l+=1;i.allBuffers=A,
on(e,t,!0,t.length,i,"",o.finish),t.pendingcb++,t.lastBufferedRequest=null,o.next?(t.corkedRequestsFree=o.next,o.next=null):t.corkedRequestsFree=new Ys(t),t.bufferedRequestCount=
0}else{for(;r;){var c=r.chunk,n=r.encoding,s=r.callback,f=t.objectMode?1:c.length;if(on(e,t,!1,f,c,n,s),r=r.next,t.bufferedRequestCount--,t.writing)break}r===null&&
(t.lastBufferedRequest=null)}t.bufferedRequest=r,t.bufferProcessing=!1}ie.prototype._write=function(e,t,r){r(new Error("_write() is not implemented"))};ie.prototype.
_writev=null;ie.prototype.end=function(e,t,r){var a=this._writableState;typeof e=="function"?(r=e,e=null,t=null):typeof t=="function"&&(r=t,t=null),e!=null&&this.
write(e,t),a.corked&&(a.corked=1,this.uncork()),a.ending||tu(this,a,r)};function $s(e){return e.ending&&e.length===0&&e.bufferedRequest===null&&!e.finished&&!e.
writing}function $h(e,t){e._final(function(r){t.pendingcb--,r&&e.emit("error",r),t.prefinished=!0,e.emit("prefinish"),Hr(e,t)})}function eu(e,t){!t.prefinished&&
!t.finalCalled&&(typeof e._final=="function"?(t.pendingcb++,t.finalCalled=!0,Et.nextTick($h,e,t)):(t.prefinished=!0,e.emit("prefinish")))}function Hr(e,t){var r=$s(
t);return r&&(eu(e,t),t.pendingcb===0&&(t.finished=!0,e.emit("finish"))),r}function tu(e,t,r){t.ending=!0,Hr(e,t),r&&(t.finished?Et.nextTick(r):e.once("finish",
r)),t.ended=!0,e.writable=!1}function ru(e,t,r){var a=e.entry;for(e.entry=null;a;){var i=a.callback;t.pendingcb--,i(r),a=a.next}t.corkedRequestsFree.next=e}Object.
defineProperty(ie.prototype,"destroyed",{get:function(){return this._writableState===void 0?!1:this._writableState.destroyed},set:function(e){this._writableState&&
(this._writableState.destroyed=e)}});ie.prototype.destroy=Ks.destroy;ie.prototype._undestroy=Ks.undestroy;ie.prototype._destroy=function(e,t){this.end(),t(e)}});var Nt=L((qx,il)=>{"use strict";var tl=Gr(),au=Object.keys||function(e){var t=[];for(var r in e)t.push(r);return t};il.exports=tt;var rl=Object.create($t());rl.
inherits=er();var al=cn(),An=sn();rl.inherits(tt,al);for(ln=au(An.prototype),Ha=0;Ha<ln.length;Ha++)Ya=ln[Ha],tt.prototype[Ya]||(tt.prototype[Ya]=An.prototype[Ya]);
var ln,Ya,Ha;function tt(e){if(!(this instanceof tt))return new tt(e);al.call(this,e),An.call(this,e),e&&e.readable===!1&&(this.readable=!1),e&&e.writable===!1&&
(this.writable=!1),this.allowHalfOpen=!0,e&&e.allowHalfOpen===!1&&(this.allowHalfOpen=!1),this.once("end",iu)}Object.defineProperty(tt.prototype,"writableHighWa\
terMark",{enumerable:!1,get:function(){return this._writableState.highWaterMark}});function iu(){this.allowHalfOpen||this._writableState.ended||tl.nextTick(nu,this)}
function nu(e){e.end()}Object.defineProperty(tt.prototype,"destroyed",{get:function(){return this._readableState===void 0||this._writableState===void 0?!1:this.
_readableState.destroyed&&this._writableState.destroyed},set:function(e){this._readableState===void 0||this._writableState===void 0||(this._readableState.destroyed=
e,this._writableState.destroyed=e)}});tt.prototype._destroy=function(e,t){this.push(null),this.end(),tl.nextTick(t,e)}});var hn=L(ol=>{"use strict";var dn=Qr().Buffer,nl=dn.isEncoding||function(e){switch(e=""+e,e&&e.toLowerCase()){case"hex":case"utf8":case"utf-8":case"ascii":case"\
binary":case"base64":case"ucs2":case"ucs-2":case"utf16le":case"utf-16le":case"raw":return!0;default:return!1}};function ou(e){if(!e)return"utf8";for(var t;;)switch(e){case"\
utf8":case"utf-8":return"utf8";case"ucs2":case"ucs-2":case"utf16le":case"utf-16le":return"utf16le";case"latin1":case"binary":return"latin1";case"base64":case"as\
cii":case"hex":return e;default:if(t)return;e=(""+e).toLowerCase(),t=!0}}function su(e){var t=ou(e);if(typeof t!="string"&&(dn.isEncoding===nl||!nl(e)))throw new Error(
"Unknown encoding: "+e);return t||e}ol.StringDecoder=Zr;function Zr(e){this.encoding=su(e);var t;switch(this.encoding){case"utf16le":this.text=hu,this.end=uu,t=
4;break;case"utf8":this.fillLast=cu,t=4;break;case"base64":this.text=pu,this.end=gu,t=3;break;default:this.write=mu,this.end=vu;return}this.lastNeed=0,this.lastTotal=
0,this.lastChar=dn.allocUnsafe(t)}Zr.prototype.write=function(e){if(e.length===0)return"";var t,r;if(this.lastNeed){if(t=this.fillLast(e),t===void 0)return"";r=
this.lastNeed,this.lastNeed=0}else r=0;return r<e.length?t?t+this.text(e,r):this.text(e,r):t||""};Zr.prototype.end=du;Zr.prototype.text=fu;Zr.prototype.fillLast=
function(e){if(this.lastNeed<=e.length)return e.copy(this.lastChar,this.lastTotal-this.lastNeed,0,this.lastNeed),this.lastChar.toString(this.encoding,0,this.lastTotal);
e.copy(this.lastChar,this.lastTotal-this.lastNeed,0,e.length),this.lastNeed-=e.length};function fn(e){return e<=127?0:e>>5===6?2:e>>4===14?3:e>>3===30?4:e>>6===
2?-1:-2}function lu(e,t,r){var a=t.length-1;if(a<r)return 0;var i=fn(t[a]);return i>=0?(i>0&&(e.lastNeed=i-1),i):--a<r||i===-2?0:(i=fn(t[a]),i>=0?(i>0&&(e.lastNeed=
i-2),i):--a<r||i===-2?0:(i=fn(t[a]),i>=0?(i>0&&(i===2?i=0:e.lastNeed=i-3),i):0))}function Au(e,t,r){if((t[0]&192)!==128)return e.lastNeed=0,"\uFFFD";if(e.lastNeed>
1&&t.length>1){if((t[1]&192)!==128)return e.lastNeed=1,"\uFFFD";if(e.lastNeed>2&&t.length>2&&(t[2]&192)!==128)return e.lastNeed=2,"\uFFFD"}}function cu(e){var t=this.
lastTotal-this.lastNeed,r=Au(this,e,t);if(r!==void 0)return r;if(this.lastNeed<=e.length)return e.copy(this.lastChar,t,0,this.lastNeed),this.lastChar.toString(this.
encoding,0,this.lastTotal);e.copy(this.lastChar,t,0,e.length),this.lastNeed-=e.length}function fu(e,t){var r=lu(this,e,t);if(!this.lastNeed)return e.toString("u\
tf8",t);this.lastTotal=r;var a=e.length-(r-this.lastNeed);return e.copy(this.lastChar,0,a),e.toString("utf8",t,a)}function du(e){var t=e&&e.length?this.write(e):
"";return this.lastNeed?t+"\uFFFD":t}function hu(e,t){if((e.length-t)%2===0){var r=e.toString("utf16le",t);if(r){var a=r.charCodeAt(r.length-1);if(a>=55296&&a<=
56319)return this.lastNeed=2,this.lastTotal=4,this.lastChar[0]=e[e.length-2],this.lastChar[1]=e[e.length-1],r.slice(0,-1)}return r}return this.lastNeed=1,this.lastTotal=
2,this.lastChar[0]=e[e.length-1],e.toString("utf16le",t,e.length-1)}function uu(e){var t=e&&e.length?this.write(e):"";if(this.lastNeed){var r=this.lastTotal-this.
lastNeed;return t+this.lastChar.toString("utf16le",0,r)}return t}function pu(e,t){var r=(e.length-t)%3;return r===0?e.toString("base64",t):(this.lastNeed=3-r,this.
lastTotal=3,r===1?this.lastChar[0]=e[e.length-1]:(this.lastChar[0]=e[e.length-2],this.lastChar[1]=e[e.length-1]),e.toString("base64",t,e.length-r))}function gu(e){
var t=e&&e.length?this.write(e):"";return this.lastNeed?t+this.lastChar.toString("base64",0,3-this.lastNeed):t}function mu(e){return e.toString(this.encoding)}function vu(e){
return e&&e.length?this.write(e):""}});var cn=L((Vx,vl)=>{"use strict";var ar=Gr();vl.exports=Y;var xu=Is(),Jr;Y.ReadableState=hl;var Qx=$e("events").EventEmitter,cl=function(e,t){return e.listeners(
t).length},vn=ji(),Kr=Qr().Buffer,wu=(typeof global<"u"?global:typeof window<"u"?window:typeof self<"u"?self:{}).Uint8Array||function(){};function yu(e){return Kr.
from(e)}function bu(e){return Kr.isBuffer(e)||e instanceof wu}var fl=Object.create($t());fl.inherits=er();var un=$e("util"),W=void 0;un&&un.debuglog?W=un.debuglog(
"stream"):W=function(){};var Cu=qs(),dl=nn(),rr;fl.inherits(Y,vn);var pn=["error","close","destroy","pause","resume"];function _u(e,t,r){if(typeof e.prependListener==
"function")return e.prependListener(t,r);!e._events||!e._events[t]?e.on(t,r):xu(e._events[t])?e._events[t].unshift(r):e._events[t]=[r,e._events[t]]}function hl(e,t){
Jr=Jr||Nt(),e=e||{};var r=t instanceof Jr;this.objectMode=!!e.objectMode,r&&(this.objectMode=this.objectMode||!!e.readableObjectMode);var a=e.highWaterMark,i=e.
readableHighWaterMark,o=this.objectMode?16:16*1024;a||a===0?this.highWaterMark=a:r&&(i||i===0)?this.highWaterMark=i:this.highWaterMark=o,this.highWaterMark=Math.
floor(this.highWaterMark),this.buffer=new Cu,this.length=0,this.pipes=null,this.pipesCount=0,this.flowing=null,this.ended=!1,this.endEmitted=!1,this.reading=!1,
this.sync=!0,this.needReadable=!1,this.emittedReadable=!1,this.readableListening=!1,this.resumeScheduled=!1,this.destroyed=!1,this.defaultEncoding=e.defaultEncoding||
"utf8",this.awaitDrain=0,this.readingMore=!1,this.decoder=null,this.encoding=null,e.encoding&&(rr||(rr=hn().StringDecoder),this.decoder=new rr(e.encoding),this.
encoding=e.encoding)}function Y(e){if(Jr=Jr||Nt(),!(this instanceof Y))return new Y(e);this._readableState=new hl(e,this),this.readable=!0,e&&(typeof e.read=="f\
unction"&&(this._read=e.read),typeof e.destroy=="function"&&(this._destroy=e.destroy)),vn.call(this)}Object.defineProperty(Y.prototype,"destroyed",{get:function(){
return this._readableState===void 0?!1:this._readableState.destroyed},set:function(e){this._readableState&&(this._readableState.destroyed=e)}});Y.prototype.destroy=
dl.destroy;Y.prototype._undestroy=dl.undestroy;Y.prototype._destroy=function(e,t){this.push(null),t(e)};Y.prototype.push=function(e,t){var r=this._readableState,
a;return r.objectMode?a=!0:typeof e=="string"&&(t=t||r.defaultEncoding,t!==r.encoding&&(e=Kr.from(e,t),t=""),a=!0),ul(this,e,t,!1,a)};Y.prototype.unshift=function(e){
return ul(this,e,null,!0,!1)};function ul(e,t,r,a,i){var o=e._readableState;if(t===null)o.reading=!1,Eu(e,o);else{var l;i||(l=Lu(o,t)),l?e.emit("error",l):o.objectMode||
t&&t.length>0?(typeof t!="string"&&!o.objectMode&&Object.getPrototypeOf(t)!==Kr.prototype&&(t=yu(t)),a?o.endEmitted?e.emit("error",new Error("stream.unshift() a\
fter end event")):gn(e,o,t,!0):o.ended?e.emit("error",new Error("stream.push() after EOF")):(o.reading=!1,o.decoder&&!r?(t=o.decoder.write(t),o.objectMode||t.length!==
0?gn(e,o,t,!1):pl(e,o)):gn(e,o,t,!1))):a||(o.reading=!1)}return Du(o)}function gn(e,t,r,a){t.flowing&&t.length===0&&!t.sync?(e.emit("data",r),e.read(0)):(t.length+=
t.objectMode?1:r.length,a?t.buffer.unshift(r):t.buffer.push(r),t.needReadable&&Za(e)),pl(e,t)}function Lu(e,t){var r;return!bu(t)&&typeof t!="string"&&t!==void 0&&
!e.objectMode&&(r=new TypeError("Invalid non-string/buffer chunk")),r}function Du(e){return!e.ended&&(e.needReadable||e.length<e.highWaterMark||e.length===0)}Y.
prototype.isPaused=function(){return this._readableState.flowing===!1};Y.prototype.setEncoding=function(e){return rr||(rr=hn().StringDecoder),this._readableState.
decoder=new rr(e),this._readableState.encoding=e,this};var sl=8388608;function Bu(e){return e>=sl?e=sl:(e--,e|=e>>>1,e|=e>>>2,e|=e>>>4,e|=e>>>8,e|=e>>>16,e++),e}
function ll(e,t){return e<=0||t.length===0&&t.ended?0:t.objectMode?1:e!==e?t.flowing&&t.length?t.buffer.head.data.length:t.length:(e>t.highWaterMark&&(t.highWaterMark=
Bu(e)),e<=t.length?e:t.ended?t.length:(t.needReadable=!0,0))}Y.prototype.read=function(e){W("read",e),e=parseInt(e,10);var t=this._readableState,r=e;if(e!==0&&(t.
emittedReadable=!1),e===0&&t.needReadable&&(t.length>=t.highWaterMark||t.ended))return W("read: emitReadable",t.length,t.ended),t.length===0&&t.ended?mn(this):Za(
this),null;if(e=ll(e,t),e===0&&t.ended)return t.length===0&&mn(this),null;var a=t.needReadable;W("need readable",a),(t.length===0||t.length-e<t.highWaterMark)&&
(a=!0,W("length less than watermark",a)),t.ended||t.reading?(a=!1,W("reading or ended",a)):a&&(W("do read"),t.reading=!0,t.sync=!0,t.length===0&&(t.needReadable=
!0),this._read(t.highWaterMark),t.sync=!1,t.reading||(e=ll(r,t)));var i;return e>0?i=gl(e,t):i=null,i===null?(t.needReadable=!0,e=0):t.length-=e,t.length===0&&(t.
ended||(t.needReadable=!0),r!==e&&t.ended&&mn(this)),i!==null&&this.emit("data",i),i};function Eu(e,t){if(!t.ended){if(t.decoder){var r=t.decoder.end();r&&r.length&&
(t.buffer.push(r),t.length+=t.objectMode?1:r.length)}t.ended=!0,Za(e)}}function Za(e){var t=e._readableState;t.needReadable=!1,t.emittedReadable||(W("emitReadab\
le",t.flowing),t.emittedReadable=!0,t.sync?ar.nextTick(Al,e):Al(e))}function Al(e){W("emit readable"),e.emit("readable"),xn(e)}function pl(e,t){t.readingMore||(t.
readingMore=!0,ar.nextTick(Nu,e,t))}function Nu(e,t){for(var r=t.length;!t.reading&&!t.flowing&&!t.ended&&t.length<t.highWaterMark&&(W("maybeReadMore read 0"),e.
read(0),r!==t.length);)r=t.length;t.readingMore=!1}Y.prototype._read=function(e){this.emit("error",new Error("_read() is not implemented"))};Y.prototype.pipe=function(e,t){
var r=this,a=this._readableState;switch(a.pipesCount){case 0:a.pipes=e;break;case 1:a.pipes=[a.pipes,e];break;default:a.pipes.push(e);break}a.pipesCount+=1,W("p\
ipe count=%d opts=%j",a.pipesCount,t);var i=(!t||t.end!==!1)&&e!==process.stdout&&e!==process.stderr,o=i?A:x;a.endEmitted?ar.nextTick(o):r.once("end",o),e.on("u\
npipe",l);function l(p,m){W("onunpipe"),p===r&&m&&m.hasUnpiped===!1&&(m.hasUnpiped=!0,s())}function A(){W("onend"),e.end()}var c=Su(r);e.on("drain",c);var n=!1;
function s(){W("cleanup"),e.removeListener("close",u),e.removeListener("finish",g),e.removeListener("drain",c),e.removeListener("error",h),e.removeListener("unp\
ipe",l),r.removeListener("end",A),r.removeListener("end",x),r.removeListener("data",d),n=!0,a.awaitDrain&&(!e._writableState||e._writableState.needDrain)&&c()}var f=!1;
r.on("data",d);function d(p){W("ondata"),f=!1;var m=e.write(p);m===!1&&!f&&((a.pipesCount===1&&a.pipes===e||a.pipesCount>1&&ml(a.pipes,e)!==-1)&&!n&&(W("false w\
rite response, pause",a.awaitDrain),a.awaitDrain++,f=!0),r.pause())}function h(p){W("onerror",p),x(),e.removeListener("error",h),cl(e,"error")===0&&e.emit("erro\
r",p)}_u(e,"error",h);function u(){e.removeListener("finish",g),x()}e.once("close",u);function g(){W("onfinish"),e.removeListener("close",u),x()}e.once("finish",
g);function x(){W("unpipe"),r.unpipe(e)}return e.emit("pipe",r),a.flowing||(W("pipe resume"),r.resume()),e};function Su(e){return function(){var t=e._readableState;
W("pipeOnDrain",t.awaitDrain),t.awaitDrain&&t.awaitDrain--,t.awaitDrain===0&&cl(e,"data")&&(t.flowing=!0,xn(e))}}Y.prototype.unpipe=function(e){var t=this._readableState,
r={hasUnpiped:!1};if(t.pipesCount===0)return this;if(t.pipesCount===1)return e&&e!==t.pipes?this:(e||(e=t.pipes),t.pipes=null,t.pipesCount=0,t.flowing=!1,e&&e.emit(
"unpipe",this,r),this);if(!e){var a=t.pipes,i=t.pipesCount;t.pipes=null,t.pipesCount=0,t.flowing=!1;for(var o=0;o<i;o++)a[o].emit("unpipe",this,{hasUnpiped:!1});
return this}var l=ml(t.pipes,e);return l===-1?this:(t.pipes.splice(l,1),t.pipesCount-=1,t.pipesCount===1&&(t.pipes=t.pipes[0]),e.emit("unpipe",this,r),this)};Y.
prototype.on=function(e,t){var r=vn.prototype.on.call(this,e,t);if(e==="data")this._readableState.flowing!==!1&&this.resume();else if(e==="readable"){var a=this.
_readableState;!a.endEmitted&&!a.readableListening&&(a.readableListening=a.needReadable=!0,a.emittedReadable=!1,a.reading?a.length&&Za(this):ar.nextTick(Tu,this))}
return r};Y.prototype.addListener=Y.prototype.on;function Tu(e){W("readable nexttick read 0"),e.read(0)}Y.prototype.resume=function(){var e=this._readableState;
return e.flowing||(W("resume"),e.flowing=!0,Fu(this,e)),this};function Fu(e,t){t.resumeScheduled||(t.resumeScheduled=!0,ar.nextTick(Ru,e,t))}function Ru(e,t){t.
reading||(W("resume read 0"),e.read(0)),t.resumeScheduled=!1,t.awaitDrain=0,e.emit("resume"),xn(e),t.flowing&&!t.reading&&e.read(0)}Y.prototype.pause=function(){
return W("call pause flowing=%j",this._readableState.flowing),this._readableState.flowing!==!1&&(W("pause"),this._readableState.flowing=!1,this.emit("pause")),this};
function xn(e){var t=e._readableState;for(W("flow",t.flowing);t.flowing&&e.read()!==null;);}Y.prototype.wrap=function(e){var t=this,r=this._readableState,a=!1;e.
on("end",function(){if(W("wrapped end"),r.decoder&&!r.ended){var l=r.decoder.end();l&&l.length&&t.push(l)}t.push(null)}),e.on("data",function(l){if(W("wrapped d\
ata"),r.decoder&&(l=r.decoder.write(l)),!(r.objectMode&&l==null)&&!(!r.objectMode&&(!l||!l.length))){var A=t.push(l);A||(a=!0,e.pause())}});for(var i in e)this[i]===
void 0&&typeof e[i]=="function"&&(this[i]=(function(l){return function(){return e[l].apply(e,arguments)}})(i));for(var o=0;o<pn.length;o++)e.on(pn[o],this.emit.
bind(this,pn[o]));return this._read=function(l){W("wrapped _read",l),a&&(a=!1,e.resume())},this};Object.defineProperty(Y.prototype,"readableHighWaterMark",{enumerable:!1,
get:function(){return this._readableState.highWaterMark}});Y._fromList=gl;function gl(e,t){if(t.length===0)return null;var r;return t.objectMode?r=t.buffer.shift():
!e||e>=t.length?(t.decoder?r=t.buffer.join(""):t.buffer.length===1?r=t.buffer.head.data:r=t.buffer.concat(t.length),t.buffer.clear()):r=ku(e,t.buffer,t.decoder),
r}function ku(e,t,r){var a;return e<t.head.data.length?(a=t.head.data.slice(0,e),t.head.data=t.head.data.slice(e)):e===t.head.data.length?a=t.shift():a=r?Pu(e,t):
Mu(e,t),a}function Pu(e,t){var r=t.head,a=1,i=r.data;for(e-=i.length;r=r.next;){var o=r.data,l=e>o.length?o.length:e;if(l===o.length?i+=o:i+=o.slice(0,e),e-=l,e===
0){l===o.length?(++a,r.next?t.head=r.next:t.head=t.tail=null):(t.head=r,r.data=o.slice(l));break}++a}return t.length-=a,i}function Mu(e,t){var r=Kr.allocUnsafe(
e),a=t.head,i=1;for(a.data.copy(r),e-=a.data.length;a=a.next;){var o=a.data,l=e>o.length?o.length:e;if(o.copy(r,r.length-e,0,l),e-=l,e===0){l===o.length?(++i,a.
next?t.head=a.next:t.head=t.tail=null):(t.head=a,a.data=o.slice(l));break}++i}return t.length-=i,r}function mn(e){var t=e._readableState;if(t.length>0)throw new Error(
'"endReadable()" called on non-empty stream');t.endEmitted||(t.ended=!0,ar.nextTick(Iu,t,e))}function Iu(e,t){!e.endEmitted&&e.length===0&&(e.endEmitted=!0,t.readable=
!1,t.emit("end"))}function ml(e,t){for(var r=0,a=e.length;r<a;r++)if(e[r]===t)return r;return-1}});var wn=L((Hx,yl)=>{"use strict";yl.exports=rt;var Ja=Nt(),wl=Object.create($t());wl.inherits=er();wl.inherits(rt,Ja);function zu(e,t){var r=this._transformState;
r.transforming=!1;var a=r.writecb;if(!a)return this.emit("error",new Error("write callback called multiple times"));r.writechunk=null,r.writecb=null,t!=null&&this.
push(t),a(e);var i=this._readableState;i.reading=!1,(i.needReadable||i.length<i.highWaterMark)&&this._read(i.highWaterMark)}function rt(e){if(!(this instanceof rt))
return new rt(e);Ja.call(this,e),this._transformState={afterTransform:zu.bind(this),needTransform:!1,transforming:!1,writecb:null,writechunk:null,writeencoding:null},
this._readableState.needReadable=!0,this._readableState.sync=!1,e&&(typeof e.transform=="function"&&(this._transform=e.transform),typeof e.flush=="function"&&(this.
_flush=e.flush)),this.on("prefinish",Uu)}function Uu(){var e=this;typeof this._flush=="function"?this._flush(function(t,r){xl(e,t,r)}):xl(this,null,null)}rt.prototype.
push=function(e,t){return this._transformState.needTransform=!1,Ja.prototype.push.call(this,e,t)};rt.prototype._transform=function(e,t,r){throw new Error("_tran\
sform() is not implemented")};rt.prototype._write=function(e,t,r){var a=this._transformState;if(a.writecb=r,a.writechunk=e,a.writeencoding=t,!a.transforming){var i=this.
_readableState;(a.needTransform||i.needReadable||i.length<i.highWaterMark)&&this._read(i.highWaterMark)}};rt.prototype._read=function(e){var t=this._transformState;
t.writechunk!==null&&t.writecb&&!t.transforming?(t.transforming=!0,this._transform(t.writechunk,t.writeencoding,t.afterTransform)):t.needTransform=!0};rt.prototype.
_destroy=function(e,t){var r=this;Ja.prototype._destroy.call(this,e,function(a){t(a),r.emit("close")})};function xl(e,t,r){if(t)return e.emit("error",t);if(r!=null&&
e.push(r),e._writableState.length)throw new Error("Calling transform done when ws.length != 0");if(e._transformState.transforming)throw new Error("Calling trans\
form done when still transforming");return e.push(null)}});var Ll=L((Yx,_l)=>{"use strict";_l.exports=jr;var bl=wn(),Cl=Object.create($t());Cl.inherits=er();Cl.inherits(jr,bl);function jr(e){if(!(this instanceof jr))return new jr(
e);bl.call(this,e)}jr.prototype._transform=function(e,t,r){r(null,e)}});var yn=L((fe,Ka)=>{var qe=$e("stream");process.env.READABLE_STREAM==="disable"&&qe?(Ka.exports=qe,fe=Ka.exports=qe.Readable,fe.Readable=qe.Readable,fe.Writable=
qe.Writable,fe.Duplex=qe.Duplex,fe.Transform=qe.Transform,fe.PassThrough=qe.PassThrough,fe.Stream=qe):(fe=Ka.exports=cn(),fe.Stream=qe||fe,fe.Readable=fe,fe.Writable=
sn(),fe.Duplex=Nt(),fe.Transform=wn(),fe.PassThrough=Ll())});var at=L(_e=>{"use strict";_e.base64=!0;_e.array=!0;_e.string=!0;_e.arraybuffer=typeof ArrayBuffer<"u"&&typeof Uint8Array<"u";_e.nodebuffer=typeof Buffer<"u";_e.
uint8array=typeof Uint8Array<"u";if(typeof ArrayBuffer>"u")_e.blob=!1;else{bn=new ArrayBuffer(0);try{_e.blob=new Blob([bn],{type:"application/zip"}).size===0}catch{
try{Dl=self.BlobBuilder||self.WebKitBlobBuilder||self.MozBlobBuilder||self.MSBlobBuilder,Cn=new Dl,Cn.append(bn),_e.blob=Cn.getBlob("application/zip").size===0}catch{
_e.blob=!1}}}var bn,Dl,Cn;try{_e.nodestream=!!yn().Readable}catch{_e.nodestream=!1}});var Ln=L(_n=>{"use strict";var Ou=$(),Xu=at(),Ge="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";_n.encode=function(e){for(var t=[],r,a,i,o,
l,A,c,n=0,s=e.length,f=s,d=Ou.getTypeOf(e)!=="string";n<e.length;)f=s-n,d?(r=e[n++],a=n<s?e[n++]:0,i=n<s?e[n++]:0):(r=e.charCodeAt(n++),a=n<s?e.charCodeAt(n++):
0,i=n<s?e.charCodeAt(n++):0),o=r>>2,l=(r&3)<<4|a>>4,A=f>1?(a&15)<<2|i>>6:64,c=f>2?i&63:64,t.push(Ge.charAt(o)+Ge.charAt(l)+Ge.charAt(A)+Ge.charAt(c));return t.join(
"")};_n.decode=function(e){var t,r,a,i,o,l,A,c=0,n=0,s="data:";if(e.substr(0,s.length)===s)throw new Error("Invalid base64 input, it looks like a data url.");e=
e.replace(/[^A-Za-z0-9+/=]/g,"");var f=e.length*3/4;if(e.charAt(e.length-1)===Ge.charAt(64)&&f--,e.charAt(e.length-2)===Ge.charAt(64)&&f--,f%1!==0)throw new Error(
"Invalid base64 input, bad content length.");var d;for(Xu.uint8array?d=new Uint8Array(f|0):d=new Array(f|0);c<e.length;)i=Ge.indexOf(e.charAt(c++)),o=Ge.indexOf(
e.charAt(c++)),l=Ge.indexOf(e.charAt(c++)),A=Ge.indexOf(e.charAt(c++)),t=i<<2|o>>4,r=(o&15)<<4|l>>2,a=(l&3)<<6|A,d[n++]=t,l!==64&&(d[n++]=r),A!==64&&(d[n++]=a);
return d}});var $r=L((Kx,Bl)=>{"use strict";Bl.exports={isNode:typeof Buffer<"u",newBufferFrom:function(e,t){if(Buffer.from&&Buffer.from!==Uint8Array.from)return Buffer.from(
e,t);if(typeof e=="number")throw new Error('The "data" argument must not be a number');return new Buffer(e,t)},allocBuffer:function(e){if(Buffer.alloc)return Buffer.
alloc(e);var t=new Buffer(e);return t.fill(0),t},isBuffer:function(e){return Buffer.isBuffer(e)},isStream:function(e){return e&&typeof e.on=="function"&&typeof e.
pause=="function"&&typeof e.resume=="function"}}});var Tl=L((jx,Sl)=>{"use strict";var El=global.MutationObserver||global.WebKitMutationObserver,ir;process.browser?El?(Dn=0,Nl=new El(ea),Bn=global.document.createTextNode(
""),Nl.observe(Bn,{characterData:!0}),ir=function(){Bn.data=Dn=++Dn%2}):!global.setImmediate&&typeof global.MessageChannel<"u"?(En=new global.MessageChannel,En.
port1.onmessage=ea,ir=function(){En.port2.postMessage(0)}):"document"in global&&"onreadystatechange"in global.document.createElement("script")?ir=function(){var e=global.
document.createElement("script");e.onreadystatechange=function(){ea(),e.onreadystatechange=null,e.parentNode.removeChild(e),e=null},global.document.documentElement.
appendChild(e)}:ir=function(){setTimeout(ea,0)}:ir=function(){process.nextTick(ea)};var Dn,Nl,Bn,En,Nn,ta=[];function ea(){Nn=!0;for(var e,t,r=ta.length;r;){for(t=
ta,ta=[],e=-1;++e<r;)t[e]();r=ta.length}Nn=!1}Sl.exports=Wu;function Wu(e){ta.push(e)===1&&!Nn&&ir()}});var zl=L(($x,Il)=>{"use strict";var Fl=Tl();function nr(){}var ge={},Rl=["REJECTED"],Sn=["FULFILLED"],kl=["PENDING"];process.browser||(ra=["UNHANDLED"]);var ra;
Il.exports=ht;function ht(e){if(typeof e!="function")throw new TypeError("resolver must be a function");this.state=kl,this.queue=[],this.outcome=void 0,process.
browser||(this.handled=ra),e!==nr&&Pl(this,e)}ht.prototype.finally=function(e){if(typeof e!="function")return this;var t=this.constructor;return this.then(r,a);
function r(i){function o(){return i}return t.resolve(e()).then(o)}function a(i){function o(){throw i}return t.resolve(e()).then(o)}};ht.prototype.catch=function(e){
return this.then(null,e)};ht.prototype.then=function(e,t){if(typeof e!="function"&&this.state===Sn||typeof t!="function"&&this.state===Rl)return this;var r=new this.
constructor(nr);if(process.browser||this.handled===ra&&(this.handled=null),this.state!==kl){var a=this.state===Sn?e:t;Tn(r,a,this.outcome)}else this.queue.push(
new aa(r,e,t));return r};function aa(e,t,r){this.promise=e,typeof t=="function"&&(this.onFulfilled=t,this.callFulfilled=this.otherCallFulfilled),typeof r=="func\
tion"&&(this.onRejected=r,this.callRejected=this.otherCallRejected)}aa.prototype.callFulfilled=function(e){ge.resolve(this.promise,e)};aa.prototype.otherCallFulfilled=
function(e){Tn(this.promise,this.onFulfilled,e)};aa.prototype.callRejected=function(e){ge.reject(this.promise,e)};aa.prototype.otherCallRejected=function(e){Tn(
this.promise,this.onRejected,e)};function Tn(e,t,r){Fl(function(){var a;try{a=t(r)}catch(i){return ge.reject(e,i)}a===e?ge.reject(e,new TypeError("Cannot resolv\
e promise with itself")):ge.resolve(e,a)})}ge.resolve=function(e,t){var r=Ml(qu,t);if(r.status==="error")return ge.reject(e,r.value);var a=r.value;if(a)Pl(e,a);else{
e.state=Sn,e.outcome=t;for(var i=-1,o=e.queue.length;++i<o;)e.queue[i].callFulfilled(t)}return e};ge.reject=function(e,t){e.state=Rl,e.outcome=t,process.browser||
e.handled===ra&&Fl(function(){e.handled===ra&&process.emit("unhandledRejection",t,e)});for(var r=-1,a=e.queue.length;++r<a;)e.queue[r].callRejected(t);return e};
function qu(e){var t=e&&e.then;if(e&&(typeof e=="object"||typeof e=="function")&&typeof t=="function")return function(){t.apply(e,arguments)}}function Pl(e,t){var r=!1;
function a(A){r||(r=!0,ge.reject(e,A))}function i(A){r||(r=!0,ge.resolve(e,A))}function o(){t(i,a)}var l=Ml(o);l.status==="error"&&a(l.value)}function Ml(e,t){var r={};
try{r.value=e(t),r.status="success"}catch(a){r.status="error",r.value=a}return r}ht.resolve=Gu;function Gu(e){return e instanceof this?e:ge.resolve(new this(nr),
e)}ht.reject=Qu;function Qu(e){var t=new this(nr);return ge.reject(t,e)}ht.all=Vu;function Vu(e){var t=this;if(Object.prototype.toString.call(e)!=="[object Arra\
y]")return this.reject(new TypeError("must be an array"));var r=e.length,a=!1;if(!r)return this.resolve([]);for(var i=new Array(r),o=0,l=-1,A=new this(nr);++l<r;)
c(e[l],l);return A;function c(n,s){t.resolve(n).then(f,function(d){a||(a=!0,ge.reject(A,d))});function f(d){i[s]=d,++o===r&&!a&&(a=!0,ge.resolve(A,i))}}}ht.race=
Hu;function Hu(e){var t=this;if(Object.prototype.toString.call(e)!=="[object Array]")return this.reject(new TypeError("must be an array"));var r=e.length,a=!1;if(!r)
return this.resolve([]);for(var i=-1,o=new this(nr);++i<r;)l(e[i]);return o;function l(A){t.resolve(A).then(function(c){a||(a=!0,ge.resolve(o,c))},function(c){a||
(a=!0,ge.reject(o,c))})}}});var or=L((ew,Ul)=>{"use strict";var Fn=null;typeof Promise<"u"?Fn=Promise:Fn=zl();Ul.exports={Promise:Fn}});var Xl=L(Ol=>{(function(e,t){"use strict";if(e.setImmediate)return;var r=1,a={},i=!1,o=e.document,l;function A(m){typeof m!="function"&&(m=new Function(""+m));for(var v=new Array(
arguments.length-1),y=0;y<v.length;y++)v[y]=arguments[y+1];var w={callback:m,args:v};return a[r]=w,l(r),r++}function c(m){delete a[m]}function n(m){var v=m.callback,
y=m.args;switch(y.length){case 0:v();break;case 1:v(y[0]);break;case 2:v(y[0],y[1]);break;case 3:v(y[0],y[1],y[2]);break;default:v.apply(t,y);break}}function s(m){
if(i)setTimeout(s,0,m);else{var v=a[m];if(v){i=!0;try{n(v)}finally{c(m),i=!1}}}}function f(){l=function(m){process.nextTick(function(){s(m)})}}function d(){if(e.
postMessage&&!e.importScripts){var m=!0,v=e.onmessage;return e.onmessage=function(){m=!1},e.postMessage("","*"),e.onmessage=v,m}}function h(){var m="setImmediat\
e$"+Math.random()+"$",v=function(y){y.source===e&&typeof y.data=="string"&&y.data.indexOf(m)===0&&s(+y.data.slice(m.length))};e.addEventListener?e.addEventListener(
"message",v,!1):e.attachEvent("onmessage",v),l=function(y){e.postMessage(m+y,"*")}}function u(){var m=new MessageChannel;m.port1.onmessage=function(v){var y=v.data;
s(y)},l=function(v){m.port2.postMessage(v)}}function g(){var m=o.documentElement;l=function(v){var y=o.createElement("script");y.onreadystatechange=function(){s(
v),y.onreadystatechange=null,m.removeChild(y),y=null},m.appendChild(y)}}function x(){l=function(m){setTimeout(s,0,m)}}var p=Object.getPrototypeOf&&Object.getPrototypeOf(
e);p=p&&p.setTimeout?p:e,{}.toString.call(e.process)==="[object process]"?f():d()?h():e.MessageChannel?u():o&&"onreadystatechange"in o.createElement("script")?g():
x(),p.setImmediate=A,p.clearImmediate=c})(typeof self>"u"?typeof global>"u"?Ol:global:self)});var $=L(ne=>{"use strict";var ut=at(),Yu=Ln(),sr=$r(),Rn=or();Xl();function Zu(e){var t=null;return ut.uint8array?t=new Uint8Array(e.length):t=new Array(e.length),
$a(e,t)}ne.newBlob=function(e,t){ne.checkSupport("blob");try{return new Blob([e],{type:t})}catch{try{var r=self.BlobBuilder||self.WebKitBlobBuilder||self.MozBlobBuilder||
self.MSBlobBuilder,a=new r;return a.append(e),a.getBlob(t)}catch{throw new Error("Bug : can't construct the Blob.")}}};function ia(e){return e}function $a(e,t){
for(var r=0;r<e.length;++r)t[r]=e.charCodeAt(r)&255;return t}var ja={stringifyByChunk:function(e,t,r){var a=[],i=0,o=e.length;if(o<=r)return String.fromCharCode.
apply(null,e);for(;i<o;)t==="array"||t==="nodebuffer"?a.push(String.fromCharCode.apply(null,e.slice(i,Math.min(i+r,o)))):a.push(String.fromCharCode.apply(null,e.
subarray(i,Math.min(i+r,o)))),i+=r;return a.join("")},stringifyByChar:function(e){for(var t="",r=0;r<e.length;r++)t+=String.fromCharCode(e[r]);return t},applyCanBeUsed:{
uint8array:(function(){try{return ut.uint8array&&String.fromCharCode.apply(null,new Uint8Array(1)).length===1}catch{return!1}})(),nodebuffer:(function(){try{return ut.
nodebuffer&&String.fromCharCode.apply(null,sr.allocBuffer(1)).length===1}catch{return!1}})()}};function na(e){var t=65536,r=ne.getTypeOf(e),a=!0;if(r==="uint8ar\
ray"?a=ja.applyCanBeUsed.uint8array:r==="nodebuffer"&&(a=ja.applyCanBeUsed.nodebuffer),a)for(;t>1;)try{return ja.stringifyByChunk(e,r,t)}catch{t=Math.floor(t/2)}
return ja.stringifyByChar(e)}ne.applyFromCharCode=na;function ei(e,t){for(var r=0;r<e.length;r++)t[r]=e[r];return t}var pt={};pt.string={string:ia,array:function(e){
return $a(e,new Array(e.length))},arraybuffer:function(e){return pt.string.uint8array(e).buffer},uint8array:function(e){return $a(e,new Uint8Array(e.length))},nodebuffer:function(e){
return $a(e,sr.allocBuffer(e.length))}};pt.array={string:na,array:ia,arraybuffer:function(e){return new Uint8Array(e).buffer},uint8array:function(e){return new Uint8Array(
e)},nodebuffer:function(e){return sr.newBufferFrom(e)}};pt.arraybuffer={string:function(e){return na(new Uint8Array(e))},array:function(e){return ei(new Uint8Array(
e),new Array(e.byteLength))},arraybuffer:ia,uint8array:function(e){return new Uint8Array(e)},nodebuffer:function(e){return sr.newBufferFrom(new Uint8Array(e))}};
pt.uint8array={string:na,array:function(e){return ei(e,new Array(e.length))},arraybuffer:function(e){return e.buffer},uint8array:ia,nodebuffer:function(e){return sr.
newBufferFrom(e)}};pt.nodebuffer={string:na,array:function(e){return ei(e,new Array(e.length))},arraybuffer:function(e){return pt.nodebuffer.uint8array(e).buffer},
uint8array:function(e){return ei(e,new Uint8Array(e.length))},nodebuffer:ia};ne.transformTo=function(e,t){if(t||(t=""),!e)return t;ne.checkSupport(e);var r=ne.getTypeOf(
t),a=pt[r][e](t);return a};ne.resolve=function(e){for(var t=e.split("/"),r=[],a=0;a<t.length;a++){var i=t[a];i==="."||i===""&&a!==0&&a!==t.length-1||(i===".."?r.
pop():r.push(i))}return r.join("/")};ne.getTypeOf=function(e){if(typeof e=="string")return"string";if(Object.prototype.toString.call(e)==="[object Array]")return"\
array";if(ut.nodebuffer&&sr.isBuffer(e))return"nodebuffer";if(ut.uint8array&&e instanceof Uint8Array)return"uint8array";if(ut.arraybuffer&&e instanceof ArrayBuffer)
return"arraybuffer"};ne.checkSupport=function(e){var t=ut[e.toLowerCase()];if(!t)throw new Error(e+" is not supported by this platform")};ne.MAX_VALUE_16BITS=65535;
ne.MAX_VALUE_32BITS=-1;ne.pretty=function(e){var t="",r,a;for(a=0;a<(e||"").length;a++)r=e.charCodeAt(a),t+="\\x"+(r<16?"0":"")+r.toString(16).toUpperCase();return t};
ne.delay=function(e,t,r){setImmediate(function(){e.apply(r||null,t||[])})};ne.inherits=function(e,t){var r=function(){};r.prototype=t.prototype,e.prototype=new r};
ne.extend=function(){var e={},t,r;for(t=0;t<arguments.length;t++)for(r in arguments[t])Object.prototype.hasOwnProperty.call(arguments[t],r)&&typeof e[r]>"u"&&(e[r]=
arguments[t][r]);return e};ne.prepareContent=function(e,t,r,a,i){var o=Rn.Promise.resolve(t).then(function(l){var A=ut.blob&&(l instanceof Blob||["[object File]",
"[object Blob]"].indexOf(Object.prototype.toString.call(l))!==-1);return A&&typeof FileReader<"u"?new Rn.Promise(function(c,n){var s=new FileReader;s.onload=function(f){
c(f.target.result)},s.onerror=function(f){n(f.target.error)},s.readAsArrayBuffer(l)}):l});return o.then(function(l){var A=ne.getTypeOf(l);return A?(A==="arraybu\
ffer"?l=ne.transformTo("uint8array",l):A==="string"&&(i?l=Yu.decode(l):r&&a!==!0&&(l=Zu(l))),l):Rn.Promise.reject(new Error("Can't read the data of '"+e+"'. Is \
it in a supported JavaScript type (String, Blob, ArrayBuffer, etc) ?"))})}});var Le=L((aw,ql)=>{"use strict";function Wl(e){this.name=e||"default",this.streamInfo={},this.generatedError=null,this.extraStreamInfo={},this.isPaused=!0,this.
isFinished=!1,this.isLocked=!1,this._listeners={data:[],end:[],error:[]},this.previous=null}Wl.prototype={push:function(e){this.emit("data",e)},end:function(){if(this.
isFinished)return!1;this.flush();try{this.emit("end"),this.cleanUp(),this.isFinished=!0}catch(e){this.emit("error",e)}return!0},error:function(e){return this.isFinished?
!1:(this.isPaused?this.generatedError=e:(this.isFinished=!0,this.emit("error",e),this.previous&&this.previous.error(e),this.cleanUp()),!0)},on:function(e,t){return this.
_listeners[e].push(t),this},cleanUp:function(){this.streamInfo=this.generatedError=this.extraStreamInfo=null,this._listeners=[]},emit:function(e,t){if(this._listeners[e])
for(var r=0;r<this._listeners[e].length;r++)this._listeners[e][r].call(this,t)},pipe:function(e){return e.registerPrevious(this)},registerPrevious:function(e){if(this.
isLocked)throw new Error("The stream '"+this+"' has already been used.");this.streamInfo=e.streamInfo,this.mergeStreamInfo(),this.previous=e;var t=this;return e.
on("data",function(r){t.processChunk(r)}),e.on("end",function(){t.end()}),e.on("error",function(r){t.error(r)}),this},pause:function(){return this.isPaused||this.
isFinished?!1:(this.isPaused=!0,this.previous&&this.previous.pause(),!0)},resume:function(){if(!this.isPaused||this.isFinished)return!1;this.isPaused=!1;var e=!1;
return this.generatedError&&(this.error(this.generatedError),e=!0),this.previous&&this.previous.resume(),!e},flush:function(){},processChunk:function(e){this.push(
e)},withStreamInfo:function(e,t){return this.extraStreamInfo[e]=t,this.mergeStreamInfo(),this},mergeStreamInfo:function(){for(var e in this.extraStreamInfo)Object.
prototype.hasOwnProperty.call(this.extraStreamInfo,e)&&(this.streamInfo[e]=this.extraStreamInfo[e])},lock:function(){if(this.isLocked)throw new Error("The strea\
m '"+this+"' has already been used.");this.isLocked=!0,this.previous&&this.previous.lock()},toString:function(){var e="Worker "+this.name;return this.previous?this.
previous+" -> "+e:e}};ql.exports=Wl});var Ar=L(gt=>{"use strict";var lr=$(),St=at(),Ju=$r(),ti=Le(),oa=new Array(256);for(it=0;it<256;it++)oa[it]=it>=252?6:it>=248?5:it>=240?4:it>=224?3:it>=192?2:1;
var it;oa[254]=oa[254]=1;var Ku=function(e){var t,r,a,i,o,l=e.length,A=0;for(i=0;i<l;i++)r=e.charCodeAt(i),(r&64512)===55296&&i+1<l&&(a=e.charCodeAt(i+1),(a&64512)===
56320&&(r=65536+(r-55296<<10)+(a-56320),i++)),A+=r<128?1:r<2048?2:r<65536?3:4;for(St.uint8array?t=new Uint8Array(A):t=new Array(A),o=0,i=0;o<A;i++)r=e.charCodeAt(
i),(r&64512)===55296&&i+1<l&&(a=e.charCodeAt(i+1),(a&64512)===56320&&(r=65536+(r-55296<<10)+(a-56320),i++)),r<128?t[o++]=r:r<2048?(t[o++]=192|r>>>6,t[o++]=128|r&
63):r<65536?(t[o++]=224|r>>>12,t[o++]=128|r>>>6&63,t[o++]=128|r&63):(t[o++]=240|r>>>18,t[o++]=128|r>>>12&63,t[o++]=128|r>>>6&63,t[o++]=128|r&63);return t},ju=function(e,t){
var r;for(t=t||e.length,t>e.length&&(t=e.length),r=t-1;r>=0&&(e[r]&192)===128;)r--;return r<0||r===0?t:r+oa[e[r]]>t?r:t},$u=function(e){var t,r,a,i,o=e.length,l=new Array(
o*2);for(r=0,t=0;t<o;){if(a=e[t++],a<128){l[r++]=a;continue}if(i=oa[a],i>4){l[r++]=65533,t+=i-1;continue}for(a&=i===2?31:i===3?15:7;i>1&&t<o;)a=a<<6|e[t++]&63,i--;
if(i>1){l[r++]=65533;continue}a<65536?l[r++]=a:(a-=65536,l[r++]=55296|a>>10&1023,l[r++]=56320|a&1023)}return l.length!==r&&(l.subarray?l=l.subarray(0,r):l.length=
r),lr.applyFromCharCode(l)};gt.utf8encode=function(t){return St.nodebuffer?Ju.newBufferFrom(t,"utf-8"):Ku(t)};gt.utf8decode=function(t){return St.nodebuffer?lr.
transformTo("nodebuffer",t).toString("utf-8"):(t=lr.transformTo(St.uint8array?"uint8array":"array",t),$u(t))};function ri(){ti.call(this,"utf-8 decode"),this.leftOver=
null}lr.inherits(ri,ti);ri.prototype.processChunk=function(e){var t=lr.transformTo(St.uint8array?"uint8array":"array",e.data);if(this.leftOver&&this.leftOver.length){
if(St.uint8array){var r=t;t=new Uint8Array(r.length+this.leftOver.length),t.set(this.leftOver,0),t.set(r,this.leftOver.length)}else t=this.leftOver.concat(t);this.
leftOver=null}var a=ju(t),i=t;a!==t.length&&(St.uint8array?(i=t.subarray(0,a),this.leftOver=t.subarray(a,t.length)):(i=t.slice(0,a),this.leftOver=t.slice(a,t.length))),
this.push({data:gt.utf8decode(i),meta:e.meta})};ri.prototype.flush=function(){this.leftOver&&this.leftOver.length&&(this.push({data:gt.utf8decode(this.leftOver),
meta:{}}),this.leftOver=null)};gt.Utf8DecodeWorker=ri;function kn(){ti.call(this,"utf-8 encode")}lr.inherits(kn,ti);kn.prototype.processChunk=function(e){this.push(
{data:gt.utf8encode(e.data),meta:e.meta})};gt.Utf8EncodeWorker=kn});var Hl=L((nw,Vl)=>{"use strict";var Gl=Le(),Ql=$();function Pn(e){Gl.call(this,"ConvertWorker to "+e),this.destType=e}Ql.inherits(Pn,Gl);Pn.prototype.processChunk=
function(e){this.push({data:Ql.transformTo(this.destType,e.data),meta:e.meta})};Vl.exports=Pn});var Jl=L((ow,Zl)=>{"use strict";var Yl=yn().Readable,ep=$();ep.inherits(Mn,Yl);function Mn(e,t,r){Yl.call(this,t),this._helper=e;var a=this;e.on("data",function(i,o){
a.push(i)||a._helper.pause(),r&&r(o)}).on("error",function(i){a.emit("error",i)}).on("end",function(){a.push(null)})}Mn.prototype._read=function(){this._helper.
resume()};Zl.exports=Mn});var In=L((sw,$l)=>{"use strict";var Tt=$(),tp=Hl(),rp=Le(),ap=Ln(),ip=at(),np=or(),Kl=null;if(ip.nodestream)try{Kl=Jl()}catch{}function op(e,t,r){switch(e){case"\
blob":return Tt.newBlob(Tt.transformTo("arraybuffer",t),r);case"base64":return ap.encode(t);default:return Tt.transformTo(e,t)}}function sp(e,t){var r,a=0,i=null,
o=0;for(r=0;r<t.length;r++)o+=t[r].length;switch(e){case"string":return t.join("");case"array":return Array.prototype.concat.apply([],t);case"uint8array":for(i=
new Uint8Array(o),r=0;r<t.length;r++)i.set(t[r],a),a+=t[r].length;return i;case"nodebuffer":return Buffer.concat(t);default:throw new Error("concat : unsupporte\
d type '"+e+"'")}}function lp(e,t){return new np.Promise(function(r,a){var i=[],o=e._internalType,l=e._outputType,A=e._mimeType;e.on("data",function(c,n){i.push(
c),t&&t(n)}).on("error",function(c){i=[],a(c)}).on("end",function(){try{var c=op(l,sp(o,i),A);r(c)}catch(n){a(n)}i=[]}).resume()})}function jl(e,t,r){var a=t;switch(t){case"\
blob":case"arraybuffer":a="uint8array";break;case"base64":a="string";break}try{this._internalType=a,this._outputType=t,this._mimeType=r,Tt.checkSupport(a),this.
_worker=e.pipe(new tp(a)),e.lock()}catch(i){this._worker=new rp("error"),this._worker.error(i)}}jl.prototype={accumulate:function(e){return lp(this,e)},on:function(e,t){
var r=this;return e==="data"?this._worker.on(e,function(a){t.call(r,a.data,a.meta)}):this._worker.on(e,function(){Tt.delay(t,arguments,r)}),this},resume:function(){
return Tt.delay(this._worker.resume,[],this._worker),this},pause:function(){return this._worker.pause(),this},toNodejsStream:function(e){if(Tt.checkSupport("nod\
estream"),this._outputType!=="nodebuffer")throw new Error(this._outputType+" is not supported by this method");return new Kl(this,{objectMode:this._outputType!==
"nodebuffer"},e)}};$l.exports=jl});var zn=L(Me=>{"use strict";Me.base64=!1;Me.binary=!1;Me.dir=!1;Me.createFolders=!0;Me.date=null;Me.compression=null;Me.compressionOptions=null;Me.comment=null;Me.
unixPermissions=null;Me.dosPermissions=null});var Un=L((Aw,eA)=>{"use strict";var ai=$(),ii=Le(),Ap=16*1024;function cr(e){ii.call(this,"DataWorker");var t=this;this.dataIsReady=!1,this.index=0,this.max=0,this.
data=null,this.type="",this._tickScheduled=!1,e.then(function(r){t.dataIsReady=!0,t.data=r,t.max=r&&r.length||0,t.type=ai.getTypeOf(r),t.isPaused||t._tickAndRepeat()},
function(r){t.error(r)})}ai.inherits(cr,ii);cr.prototype.cleanUp=function(){ii.prototype.cleanUp.call(this),this.data=null};cr.prototype.resume=function(){return ii.
prototype.resume.call(this)?(!this._tickScheduled&&this.dataIsReady&&(this._tickScheduled=!0,ai.delay(this._tickAndRepeat,[],this)),!0):!1};cr.prototype._tickAndRepeat=
function(){this._tickScheduled=!1,!(this.isPaused||this.isFinished)&&(this._tick(),this.isFinished||(ai.delay(this._tickAndRepeat,[],this),this._tickScheduled=!0))};
cr.prototype._tick=function(){if(this.isPaused||this.isFinished)return!1;var e=Ap,t=null,r=Math.min(this.max,this.index+e);if(this.index>=this.max)return this.end();
switch(this.type){case"string":t=this.data.substring(this.index,r);break;case"uint8array":t=this.data.subarray(this.index,r);break;case"array":case"nodebuffer":
t=this.data.slice(this.index,r);break}return this.index=r,this.push({data:t,meta:{percent:this.max?this.index/this.max*100:0}})};eA.exports=cr});var ni=L((cw,rA)=>{"use strict";var cp=$();function fp(){for(var e,t=[],r=0;r<256;r++){e=r;for(var a=0;a<8;a++)e=e&1?3988292384^e>>>1:e>>>1;t[r]=e}return t}var tA=fp();
function dp(e,t,r,a){var i=tA,o=a+r;e=e^-1;for(var l=a;l<o;l++)e=e>>>8^i[(e^t[l])&255];return e^-1}function hp(e,t,r,a){var i=tA,o=a+r;e=e^-1;for(var l=a;l<o;l++)
e=e>>>8^i[(e^t.charCodeAt(l))&255];return e^-1}rA.exports=function(t,r){if(typeof t>"u"||!t.length)return 0;var a=cp.getTypeOf(t)!=="string";return a?dp(r|0,t,t.
length,0):hp(r|0,t,t.length,0)}});var Xn=L((fw,iA)=>{"use strict";var aA=Le(),up=ni(),pp=$();function On(){aA.call(this,"Crc32Probe"),this.withStreamInfo("crc32",0)}pp.inherits(On,aA);On.prototype.
processChunk=function(e){this.streamInfo.crc32=up(e.data,this.streamInfo.crc32||0),this.push(e)};iA.exports=On});var oA=L((dw,nA)=>{"use strict";var gp=$(),Wn=Le();function qn(e){Wn.call(this,"DataLengthProbe for "+e),this.propName=e,this.withStreamInfo(e,0)}gp.inherits(qn,
Wn);qn.prototype.processChunk=function(e){if(e){var t=this.streamInfo[this.propName]||0;this.streamInfo[this.propName]=t+e.data.length}Wn.prototype.processChunk.
call(this,e)};nA.exports=qn});var oi=L((hw,AA)=>{"use strict";var sA=or(),lA=Un(),mp=Xn(),Gn=oA();function Qn(e,t,r,a,i){this.compressedSize=e,this.uncompressedSize=t,this.crc32=r,this.compression=
a,this.compressedContent=i}Qn.prototype={getContentWorker:function(){var e=new lA(sA.Promise.resolve(this.compressedContent)).pipe(this.compression.uncompressWorker()).
pipe(new Gn("data_length")),t=this;return e.on("end",function(){if(this.streamInfo.data_length!==t.uncompressedSize)throw new Error("Bug : uncompressed data siz\
e mismatch")}),e},getCompressedWorker:function(){return new lA(sA.Promise.resolve(this.compressedContent)).withStreamInfo("compressedSize",this.compressedSize).
withStreamInfo("uncompressedSize",this.uncompressedSize).withStreamInfo("crc32",this.crc32).withStreamInfo("compression",this.compression)}};Qn.createWorkerFrom=
function(e,t,r){return e.pipe(new mp).pipe(new Gn("uncompressedSize")).pipe(t.compressWorker(r)).pipe(new Gn("compressedSize")).withStreamInfo("compression",t)};
AA.exports=Qn});var hA=L((uw,dA)=>{"use strict";var vp=In(),xp=Un(),Vn=Ar(),Hn=oi(),cA=Le(),Yn=function(e,t,r){this.name=e,this.dir=r.dir,this.date=r.date,this.comment=r.comment,
this.unixPermissions=r.unixPermissions,this.dosPermissions=r.dosPermissions,this._data=t,this._dataBinary=r.binary,this.options={compression:r.compression,compressionOptions:r.
compressionOptions}};Yn.prototype={internalStream:function(e){var t=null,r="string";try{if(!e)throw new Error("No output type specified.");r=e.toLowerCase();var a=r===
"string"||r==="text";(r==="binarystring"||r==="text")&&(r="string"),t=this._decompressWorker();var i=!this._dataBinary;i&&!a&&(t=t.pipe(new Vn.Utf8EncodeWorker)),
!i&&a&&(t=t.pipe(new Vn.Utf8DecodeWorker))}catch(o){t=new cA("error"),t.error(o)}return new vp(t,r,"")},async:function(e,t){return this.internalStream(e).accumulate(
t)},nodeStream:function(e,t){return this.internalStream(e||"nodebuffer").toNodejsStream(t)},_compressWorker:function(e,t){if(this._data instanceof Hn&&this._data.
compression.magic===e.magic)return this._data.getCompressedWorker();var r=this._decompressWorker();return this._dataBinary||(r=r.pipe(new Vn.Utf8EncodeWorker)),
Hn.createWorkerFrom(r,e,t)},_decompressWorker:function(){return this._data instanceof Hn?this._data.getContentWorker():this._data instanceof cA?this._data:new xp(
this._data)}};var fA=["asText","asBinary","asNodeBuffer","asUint8Array","asArrayBuffer"],wp=function(){throw new Error("This method has been removed in JSZip 3.\
0, please check the upgrade guide.")};for(si=0;si<fA.length;si++)Yn.prototype[fA[si]]=wp;var si;dA.exports=Yn});var nt=L(me=>{"use strict";var yp=typeof Uint8Array<"u"&&typeof Uint16Array<"u"&&typeof Int32Array<"u";function bp(e,t){return Object.prototype.hasOwnProperty.call(
e,t)}me.assign=function(e){for(var t=Array.prototype.slice.call(arguments,1);t.length;){var r=t.shift();if(r){if(typeof r!="object")throw new TypeError(r+"must \
be non-object");for(var a in r)bp(r,a)&&(e[a]=r[a])}}return e};me.shrinkBuf=function(e,t){return e.length===t?e:e.subarray?e.subarray(0,t):(e.length=t,e)};var Cp={
arraySet:function(e,t,r,a,i){if(t.subarray&&e.subarray){e.set(t.subarray(r,r+a),i);return}for(var o=0;o<a;o++)e[i+o]=t[r+o]},flattenChunks:function(e){var t,r,a,
i,o,l;for(a=0,t=0,r=e.length;t<r;t++)a+=e[t].length;for(l=new Uint8Array(a),i=0,t=0,r=e.length;t<r;t++)o=e[t],l.set(o,i),i+=o.length;return l}},_p={arraySet:function(e,t,r,a,i){
for(var o=0;o<a;o++)e[i+o]=t[r+o]},flattenChunks:function(e){return[].concat.apply([],e)}};me.setTyped=function(e){e?(me.Buf8=Uint8Array,me.Buf16=Uint16Array,me.
Buf32=Int32Array,me.assign(me,Cp)):(me.Buf8=Array,me.Buf16=Array,me.Buf32=Array,me.assign(me,_p))};me.setTyped(yp)});var MA=L(hr=>{"use strict";var Lp=nt(),Dp=4,uA=0,pA=1,Bp=2;function dr(e){for(var t=e.length;--t>=0;)e[t]=0}var Ep=0,yA=1,Np=2,Sp=3,Tp=258,to=29,da=256,la=da+1+
to,fr=30,ro=19,bA=2*la+1,Ft=15,Zn=16,Fp=7,ao=256,CA=16,_A=17,LA=18,$n=[0,0,0,0,0,0,0,0,1,1,1,1,2,2,2,2,3,3,3,3,4,4,4,4,5,5,5,5,0],li=[0,0,0,0,1,1,2,2,3,3,4,4,5,
5,6,6,7,7,8,8,9,9,10,10,11,11,12,12,13,13],Rp=[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,3,7],DA=[16,17,18,0,8,7,9,6,10,5,11,4,12,3,13,2,14,1,15],kp=512,ot=new Array((la+
2)*2);dr(ot);var sa=new Array(fr*2);dr(sa);var Aa=new Array(kp);dr(Aa);var ca=new Array(Tp-Sp+1);dr(ca);var io=new Array(to);dr(io);var Ai=new Array(fr);dr(Ai);
function Jn(e,t,r,a,i){this.static_tree=e,this.extra_bits=t,this.extra_base=r,this.elems=a,this.max_length=i,this.has_stree=e&&e.length}var BA,EA,NA;function Kn(e,t){
this.dyn_tree=e,this.max_code=0,this.stat_desc=t}function SA(e){return e<256?Aa[e]:Aa[256+(e>>>7)]}function fa(e,t){e.pending_buf[e.pending++]=t&255,e.pending_buf[e.
pending++]=t>>>8&255}function we(e,t,r){e.bi_valid>Zn-r?(e.bi_buf|=t<<e.bi_valid&65535,fa(e,e.bi_buf),e.bi_buf=t>>Zn-e.bi_valid,e.bi_valid+=r-Zn):(e.bi_buf|=t<<
e.bi_valid&65535,e.bi_valid+=r)}function Qe(e,t,r){we(e,r[t*2],r[t*2+1])}function TA(e,t){var r=0;do r|=e&1,e>>>=1,r<<=1;while(--t>0);return r>>>1}function Pp(e){
e.bi_valid===16?(fa(e,e.bi_buf),e.bi_buf=0,e.bi_valid=0):e.bi_valid>=8&&(e.pending_buf[e.pending++]=e.bi_buf&255,e.bi_buf>>=8,e.bi_valid-=8)}function Mp(e,t){var r=t.
dyn_tree,a=t.max_code,i=t.stat_desc.static_tree,o=t.stat_desc.has_stree,l=t.stat_desc.extra_bits,A=t.stat_desc.extra_base,c=t.stat_desc.max_length,n,s,f,d,h,u,g=0;
for(d=0;d<=Ft;d++)e.bl_count[d]=0;for(r[e.heap[e.heap_max]*2+1]=0,n=e.heap_max+1;n<bA;n++)s=e.heap[n],d=r[r[s*2+1]*2+1]+1,d>c&&(d=c,g++),r[s*2+1]=d,!(s>a)&&(e.bl_count[d]++,
h=0,s>=A&&(h=l[s-A]),u=r[s*2],e.opt_len+=u*(d+h),o&&(e.static_len+=u*(i[s*2+1]+h)));if(g!==0){do{for(d=c-1;e.bl_count[d]===0;)d--;e.bl_count[d]--,e.bl_count[d+1]+=
2,e.bl_count[c]--,g-=2}while(g>0);for(d=c;d!==0;d--)for(s=e.bl_count[d];s!==0;)f=e.heap[--n],!(f>a)&&(r[f*2+1]!==d&&(e.opt_len+=(d-r[f*2+1])*r[f*2],r[f*2+1]=d),
s--)}}function FA(e,t,r){var a=new Array(Ft+1),i=0,o,l;for(o=1;o<=Ft;o++)a[o]=i=i+r[o-1]<<1;for(l=0;l<=t;l++){var A=e[l*2+1];A!==0&&(e[l*2]=TA(a[A]++,A))}}function Ip(){
var e,t,r,a,i,o=new Array(Ft+1);for(r=0,a=0;a<to-1;a++)for(io[a]=r,e=0;e<1<<$n[a];e++)ca[r++]=a;for(ca[r-1]=a,i=0,a=0;a<16;a++)for(Ai[a]=i,e=0;e<1<<li[a];e++)Aa[i++]=
a;for(i>>=7;a<fr;a++)for(Ai[a]=i<<7,e=0;e<1<<li[a]-7;e++)Aa[256+i++]=a;for(t=0;t<=Ft;t++)o[t]=0;for(e=0;e<=143;)ot[e*2+1]=8,e++,o[8]++;for(;e<=255;)ot[e*2+1]=9,
e++,o[9]++;for(;e<=279;)ot[e*2+1]=7,e++,o[7]++;for(;e<=287;)ot[e*2+1]=8,e++,o[8]++;for(FA(ot,la+1,o),e=0;e<fr;e++)sa[e*2+1]=5,sa[e*2]=TA(e,5);BA=new Jn(ot,$n,da+
1,la,Ft),EA=new Jn(sa,li,0,fr,Ft),NA=new Jn(new Array(0),Rp,0,ro,Fp)}function RA(e){var t;for(t=0;t<la;t++)e.dyn_ltree[t*2]=0;for(t=0;t<fr;t++)e.dyn_dtree[t*2]=
0;for(t=0;t<ro;t++)e.bl_tree[t*2]=0;e.dyn_ltree[ao*2]=1,e.opt_len=e.static_len=0,e.last_lit=e.matches=0}function kA(e){e.bi_valid>8?fa(e,e.bi_buf):e.bi_valid>0&&
(e.pending_buf[e.pending++]=e.bi_buf),e.bi_buf=0,e.bi_valid=0}function zp(e,t,r,a){kA(e),a&&(fa(e,r),fa(e,~r)),Lp.arraySet(e.pending_buf,e.window,t,r,e.pending),
e.pending+=r}function gA(e,t,r,a){var i=t*2,o=r*2;return e[i]<e[o]||e[i]===e[o]&&a[t]<=a[r]}function jn(e,t,r){for(var a=e.heap[r],i=r<<1;i<=e.heap_len&&(i<e.heap_len&&
gA(t,e.heap[i+1],e.heap[i],e.depth)&&i++,!gA(t,a,e.heap[i],e.depth));)e.heap[r]=e.heap[i],r=i,i<<=1;e.heap[r]=a}function mA(e,t,r){var a,i,o=0,l,A;if(e.last_lit!==
0)do a=e.pending_buf[e.d_buf+o*2]<<8|e.pending_buf[e.d_buf+o*2+1],i=e.pending_buf[e.l_buf+o],o++,a===0?Qe(e,i,t):(l=ca[i],Qe(e,l+da+1,t),A=$n[l],A!==0&&(i-=io[l],
we(e,i,A)),a--,l=SA(a),Qe(e,l,r),A=li[l],A!==0&&(a-=Ai[l],we(e,a,A)));while(o<e.last_lit);Qe(e,ao,t)}function eo(e,t){var r=t.dyn_tree,a=t.stat_desc.static_tree,
i=t.stat_desc.has_stree,o=t.stat_desc.elems,l,A,c=-1,n;for(e.heap_len=0,e.heap_max=bA,l=0;l<o;l++)r[l*2]!==0?(e.heap[++e.heap_len]=c=l,e.depth[l]=0):r[l*2+1]=0;
for(;e.heap_len<2;)n=e.heap[++e.heap_len]=c<2?++c:0,r[n*2]=1,e.depth[n]=0,e.opt_len--,i&&(e.static_len-=a[n*2+1]);for(t.max_code=c,l=e.heap_len>>1;l>=1;l--)jn(e,
r,l);n=o;do l=e.heap[1],e.heap[1]=e.heap[e.heap_len--],jn(e,r,1),A=e.heap[1],e.heap[--e.heap_max]=l,e.heap[--e.heap_max]=A,r[n*2]=r[l*2]+r[A*2],e.depth[n]=(e.depth[l]>=
e.depth[A]?e.depth[l]:e.depth[A])+1,r[l*2+1]=r[A*2+1]=n,e.heap[1]=n++,jn(e,r,1);while(e.heap_len>=2);e.heap[--e.heap_max]=e.heap[1],Mp(e,t),FA(r,c,e.bl_count)}function vA(e,t,r){
var a,i=-1,o,l=t[1],A=0,c=7,n=4;for(l===0&&(c=138,n=3),t[(r+1)*2+1]=65535,a=0;a<=r;a++)o=l,l=t[(a+1)*2+1],!(++A<c&&o===l)&&(A<n?e.bl_tree[o*2]+=A:o!==0?(o!==i&&
e.bl_tree[o*2]++,e.bl_tree[CA*2]++):A<=10?e.bl_tree[_A*2]++:e.bl_tree[LA*2]++,A=0,i=o,l===0?(c=138,n=3):o===l?(c=6,n=3):(c=7,n=4))}function xA(e,t,r){var a,i=-1,
o,l=t[1],A=0,c=7,n=4;for(l===0&&(c=138,n=3),a=0;a<=r;a++)if(o=l,l=t[(a+1)*2+1],!(++A<c&&o===l)){if(A<n)do Qe(e,o,e.bl_tree);while(--A!==0);else o!==0?(o!==i&&(Qe(
e,o,e.bl_tree),A--),Qe(e,CA,e.bl_tree),we(e,A-3,2)):A<=10?(Qe(e,_A,e.bl_tree),we(e,A-3,3)):(Qe(e,LA,e.bl_tree),we(e,A-11,7));A=0,i=o,l===0?(c=138,n=3):o===l?(c=
6,n=3):(c=7,n=4)}}function Up(e){var t;for(vA(e,e.dyn_ltree,e.l_desc.max_code),vA(e,e.dyn_dtree,e.d_desc.max_code),eo(e,e.bl_desc),t=ro-1;t>=3&&e.bl_tree[DA[t]*
2+1]===0;t--);return e.opt_len+=3*(t+1)+5+5+4,t}function Op(e,t,r,a){var i;for(we(e,t-257,5),we(e,r-1,5),we(e,a-4,4),i=0;i<a;i++)we(e,e.bl_tree[DA[i]*2+1],3);xA(
e,e.dyn_ltree,t-1),xA(e,e.dyn_dtree,r-1)}function Xp(e){var t=4093624447,r;for(r=0;r<=31;r++,t>>>=1)if(t&1&&e.dyn_ltree[r*2]!==0)return uA;if(e.dyn_ltree[18]!==
0||e.dyn_ltree[20]!==0||e.dyn_ltree[26]!==0)return pA;for(r=32;r<da;r++)if(e.dyn_ltree[r*2]!==0)return pA;return uA}var wA=!1;function Wp(e){wA||(Ip(),wA=!0),e.
l_desc=new Kn(e.dyn_ltree,BA),e.d_desc=new Kn(e.dyn_dtree,EA),e.bl_desc=new Kn(e.bl_tree,NA),e.bi_buf=0,e.bi_valid=0,RA(e)}function PA(e,t,r,a){we(e,(Ep<<1)+(a?
1:0),3),zp(e,t,r,!0)}function qp(e){we(e,yA<<1,3),Qe(e,ao,ot),Pp(e)}function Gp(e,t,r,a){var i,o,l=0;e.level>0?(e.strm.data_type===Bp&&(e.strm.data_type=Xp(e)),
eo(e,e.l_desc),eo(e,e.d_desc),l=Up(e),i=e.opt_len+3+7>>>3,o=e.static_len+3+7>>>3,o<=i&&(i=o)):i=o=r+5,r+4<=i&&t!==-1?PA(e,t,r,a):e.strategy===Dp||o===i?(we(e,(yA<<
1)+(a?1:0),3),mA(e,ot,sa)):(we(e,(Np<<1)+(a?1:0),3),Op(e,e.l_desc.max_code+1,e.d_desc.max_code+1,l+1),mA(e,e.dyn_ltree,e.dyn_dtree)),RA(e),a&&kA(e)}function Qp(e,t,r){
return e.pending_buf[e.d_buf+e.last_lit*2]=t>>>8&255,e.pending_buf[e.d_buf+e.last_lit*2+1]=t&255,e.pending_buf[e.l_buf+e.last_lit]=r&255,e.last_lit++,t===0?e.dyn_ltree[r*
2]++:(e.matches++,t--,e.dyn_ltree[(ca[r]+da+1)*2]++,e.dyn_dtree[SA(t)*2]++),e.last_lit===e.lit_bufsize-1}hr._tr_init=Wp;hr._tr_stored_block=PA;hr._tr_flush_block=
Gp;hr._tr_tally=Qp;hr._tr_align=qp});var no=L((mw,IA)=>{"use strict";function Vp(e,t,r,a){for(var i=e&65535|0,o=e>>>16&65535|0,l=0;r!==0;){l=r>2e3?2e3:r,r-=l;do i=i+t[a++]|0,o=o+i|0;while(--l);i%=65521,
o%=65521}return i|o<<16|0}IA.exports=Vp});var oo=L((vw,zA)=>{"use strict";function Hp(){for(var e,t=[],r=0;r<256;r++){e=r;for(var a=0;a<8;a++)e=e&1?3988292384^e>>>1:e>>>1;t[r]=e}return t}var Yp=Hp();function Zp(e,t,r,a){
var i=Yp,o=a+r;e^=-1;for(var l=a;l<o;l++)e=e>>>8^i[(e^t[l])&255];return e^-1}zA.exports=Zp});var ci=L((xw,UA)=>{"use strict";UA.exports={2:"need dictionary",1:"stream end",0:"","-1":"file error","-2":"stream error","-3":"data error","-4":"insufficient m\
emory","-5":"buffer error","-6":"incompatible version"}});var YA=L(Ye=>{"use strict";var ve=nt(),Te=MA(),qA=no(),mt=oo(),Jp=ci(),Mt=0,Kp=1,jp=3,bt=4,OA=5,He=0,XA=1,Fe=-2,$p=-3,so=-5,e0=-1,t0=1,fi=2,r0=3,a0=4,i0=0,n0=2,
pi=8,o0=9,s0=15,l0=8,A0=29,c0=256,Ao=c0+1+A0,f0=30,d0=19,h0=2*Ao+1,u0=15,z=3,wt=258,Ie=wt+z+1,p0=32,gi=42,co=69,di=73,hi=91,ui=103,Rt=113,ua=666,oe=1,pa=2,kt=3,
gr=4,g0=3;function yt(e,t){return e.msg=Jp[t],t}function WA(e){return(e<<1)-(e>4?9:0)}function xt(e){for(var t=e.length;--t>=0;)e[t]=0}function vt(e){var t=e.state,
r=t.pending;r>e.avail_out&&(r=e.avail_out),r!==0&&(ve.arraySet(e.output,t.pending_buf,t.pending_out,r,e.next_out),e.next_out+=r,t.pending_out+=r,e.total_out+=r,
e.avail_out-=r,t.pending-=r,t.pending===0&&(t.pending_out=0))}function de(e,t){Te._tr_flush_block(e,e.block_start>=0?e.block_start:-1,e.strstart-e.block_start,t),
e.block_start=e.strstart,vt(e.strm)}function O(e,t){e.pending_buf[e.pending++]=t}function ha(e,t){e.pending_buf[e.pending++]=t>>>8&255,e.pending_buf[e.pending++]=
t&255}function m0(e,t,r,a){var i=e.avail_in;return i>a&&(i=a),i===0?0:(e.avail_in-=i,ve.arraySet(t,e.input,e.next_in,i,r),e.state.wrap===1?e.adler=qA(e.adler,t,
i,r):e.state.wrap===2&&(e.adler=mt(e.adler,t,i,r)),e.next_in+=i,e.total_in+=i,i)}function GA(e,t){var r=e.max_chain_length,a=e.strstart,i,o,l=e.prev_length,A=e.
nice_match,c=e.strstart>e.w_size-Ie?e.strstart-(e.w_size-Ie):0,n=e.window,s=e.w_mask,f=e.prev,d=e.strstart+wt,h=n[a+l-1],u=n[a+l];e.prev_length>=e.good_match&&(r>>=
2),A>e.lookahead&&(A=e.lookahead);do if(i=t,!(n[i+l]!==u||n[i+l-1]!==h||n[i]!==n[a]||n[++i]!==n[a+1])){a+=2,i++;do;while(n[++a]===n[++i]&&n[++a]===n[++i]&&n[++a]===
n[++i]&&n[++a]===n[++i]&&n[++a]===n[++i]&&n[++a]===n[++i]&&n[++a]===n[++i]&&n[++a]===n[++i]&&a<d);if(o=wt-(d-a),a=d-wt,o>l){if(e.match_start=t,l=o,o>=A)break;h=
n[a+l-1],u=n[a+l]}}while((t=f[t&s])>c&&--r!==0);return l<=e.lookahead?l:e.lookahead}function Pt(e){var t=e.w_size,r,a,i,o,l;do{if(o=e.window_size-e.lookahead-e.
strstart,e.strstart>=t+(t-Ie)){ve.arraySet(e.window,e.window,t,t,0),e.match_start-=t,e.strstart-=t,e.block_start-=t,a=e.hash_size,r=a;do i=e.head[--r],e.head[r]=
i>=t?i-t:0;while(--a);a=t,r=a;do i=e.prev[--r],e.prev[r]=i>=t?i-t:0;while(--a);o+=t}if(e.strm.avail_in===0)break;if(a=m0(e.strm,e.window,e.strstart+e.lookahead,
o),e.lookahead+=a,e.lookahead+e.insert>=z)for(l=e.strstart-e.insert,e.ins_h=e.window[l],e.ins_h=(e.ins_h<<e.hash_shift^e.window[l+1])&e.hash_mask;e.insert&&(e.ins_h=
(e.ins_h<<e.hash_shift^e.window[l+z-1])&e.hash_mask,e.prev[l&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=l,l++,e.insert--,!(e.lookahead+e.insert<z)););}while(e.lookahead<
Ie&&e.strm.avail_in!==0)}function v0(e,t){var r=65535;for(r>e.pending_buf_size-5&&(r=e.pending_buf_size-5);;){if(e.lookahead<=1){if(Pt(e),e.lookahead===0&&t===Mt)
return oe;if(e.lookahead===0)break}e.strstart+=e.lookahead,e.lookahead=0;var a=e.block_start+r;if((e.strstart===0||e.strstart>=a)&&(e.lookahead=e.strstart-a,e.strstart=
a,de(e,!1),e.strm.avail_out===0)||e.strstart-e.block_start>=e.w_size-Ie&&(de(e,!1),e.strm.avail_out===0))return oe}return e.insert=0,t===bt?(de(e,!0),e.strm.avail_out===
0?kt:gr):(e.strstart>e.block_start&&(de(e,!1),e.strm.avail_out===0),oe)}function lo(e,t){for(var r,a;;){if(e.lookahead<Ie){if(Pt(e),e.lookahead<Ie&&t===Mt)return oe;
if(e.lookahead===0)break}if(r=0,e.lookahead>=z&&(e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+z-1])&e.hash_mask,r=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],
e.head[e.ins_h]=e.strstart),r!==0&&e.strstart-r<=e.w_size-Ie&&(e.match_length=GA(e,r)),e.match_length>=z)if(a=Te._tr_tally(e,e.strstart-e.match_start,e.match_length-
z),e.lookahead-=e.match_length,e.match_length<=e.max_lazy_match&&e.lookahead>=z){e.match_length--;do e.strstart++,e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+
z-1])&e.hash_mask,r=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=e.strstart;while(--e.match_length!==0);e.strstart++}else e.strstart+=e.match_length,
e.match_length=0,e.ins_h=e.window[e.strstart],e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+1])&e.hash_mask;else a=Te._tr_tally(e,0,e.window[e.strstart]),e.
lookahead--,e.strstart++;if(a&&(de(e,!1),e.strm.avail_out===0))return oe}return e.insert=e.strstart<z-1?e.strstart:z-1,t===bt?(de(e,!0),e.strm.avail_out===0?kt:
gr):e.last_lit&&(de(e,!1),e.strm.avail_out===0)?oe:pa}function ur(e,t){for(var r,a,i;;){if(e.lookahead<Ie){if(Pt(e),e.lookahead<Ie&&t===Mt)return oe;if(e.lookahead===
0)break}if(r=0,e.lookahead>=z&&(e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+z-1])&e.hash_mask,r=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=
e.strstart),e.prev_length=e.match_length,e.prev_match=e.match_start,e.match_length=z-1,r!==0&&e.prev_length<e.max_lazy_match&&e.strstart-r<=e.w_size-Ie&&(e.match_length=
GA(e,r),e.match_length<=5&&(e.strategy===t0||e.match_length===z&&e.strstart-e.match_start>4096)&&(e.match_length=z-1)),e.prev_length>=z&&e.match_length<=e.prev_length){
i=e.strstart+e.lookahead-z,a=Te._tr_tally(e,e.strstart-1-e.prev_match,e.prev_length-z),e.lookahead-=e.prev_length-1,e.prev_length-=2;do++e.strstart<=i&&(e.ins_h=
(e.ins_h<<e.hash_shift^e.window[e.strstart+z-1])&e.hash_mask,r=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=e.strstart);while(--e.prev_length!==0);
if(e.match_available=0,e.match_length=z-1,e.strstart++,a&&(de(e,!1),e.strm.avail_out===0))return oe}else if(e.match_available){if(a=Te._tr_tally(e,0,e.window[e.
strstart-1]),a&&de(e,!1),e.strstart++,e.lookahead--,e.strm.avail_out===0)return oe}else e.match_available=1,e.strstart++,e.lookahead--}return e.match_available&&
(a=Te._tr_tally(e,0,e.window[e.strstart-1]),e.match_available=0),e.insert=e.strstart<z-1?e.strstart:z-1,t===bt?(de(e,!0),e.strm.avail_out===0?kt:gr):e.last_lit&&
(de(e,!1),e.strm.avail_out===0)?oe:pa}function x0(e,t){for(var r,a,i,o,l=e.window;;){if(e.lookahead<=wt){if(Pt(e),e.lookahead<=wt&&t===Mt)return oe;if(e.lookahead===
0)break}if(e.match_length=0,e.lookahead>=z&&e.strstart>0&&(i=e.strstart-1,a=l[i],a===l[++i]&&a===l[++i]&&a===l[++i])){o=e.strstart+wt;do;while(a===l[++i]&&a===l[++i]&&
a===l[++i]&&a===l[++i]&&a===l[++i]&&a===l[++i]&&a===l[++i]&&a===l[++i]&&i<o);e.match_length=wt-(o-i),e.match_length>e.lookahead&&(e.match_length=e.lookahead)}if(e.
match_length>=z?(r=Te._tr_tally(e,1,e.match_length-z),e.lookahead-=e.match_length,e.strstart+=e.match_length,e.match_length=0):(r=Te._tr_tally(e,0,e.window[e.strstart]),
e.lookahead--,e.strstart++),r&&(de(e,!1),e.strm.avail_out===0))return oe}return e.insert=0,t===bt?(de(e,!0),e.strm.avail_out===0?kt:gr):e.last_lit&&(de(e,!1),e.
strm.avail_out===0)?oe:pa}function w0(e,t){for(var r;;){if(e.lookahead===0&&(Pt(e),e.lookahead===0)){if(t===Mt)return oe;break}if(e.match_length=0,r=Te._tr_tally(
e,0,e.window[e.strstart]),e.lookahead--,e.strstart++,r&&(de(e,!1),e.strm.avail_out===0))return oe}return e.insert=0,t===bt?(de(e,!0),e.strm.avail_out===0?kt:gr):
e.last_lit&&(de(e,!1),e.strm.avail_out===0)?oe:pa}function Ve(e,t,r,a,i){this.good_length=e,this.max_lazy=t,this.nice_length=r,this.max_chain=a,this.func=i}var pr;
pr=[new Ve(0,0,0,0,v0),new Ve(4,4,8,4,lo),new Ve(4,5,16,8,lo),new Ve(4,6,32,32,lo),new Ve(4,4,16,16,ur),new Ve(8,16,32,32,ur),new Ve(8,16,128,128,ur),new Ve(8,32,
128,256,ur),new Ve(32,128,258,1024,ur),new Ve(32,258,258,4096,ur)];function y0(e){e.window_size=2*e.w_size,xt(e.head),e.max_lazy_match=pr[e.level].max_lazy,e.good_match=
pr[e.level].good_length,e.nice_match=pr[e.level].nice_length,e.max_chain_length=pr[e.level].max_chain,e.strstart=0,e.block_start=0,e.lookahead=0,e.insert=0,e.match_length=
e.prev_length=z-1,e.match_available=0,e.ins_h=0}function b0(){this.strm=null,this.status=0,this.pending_buf=null,this.pending_buf_size=0,this.pending_out=0,this.
pending=0,this.wrap=0,this.gzhead=null,this.gzindex=0,this.method=pi,this.last_flush=-1,this.w_size=0,this.w_bits=0,this.w_mask=0,this.window=null,this.window_size=
0,this.prev=null,this.head=null,this.ins_h=0,this.hash_size=0,this.hash_bits=0,this.hash_mask=0,this.hash_shift=0,this.block_start=0,this.match_length=0,this.prev_match=
0,this.match_available=0,this.strstart=0,this.match_start=0,this.lookahead=0,this.prev_length=0,this.max_chain_length=0,this.max_lazy_match=0,this.level=0,this.
strategy=0,this.good_match=0,this.nice_match=0,this.dyn_ltree=new ve.Buf16(h0*2),this.dyn_dtree=new ve.Buf16((2*f0+1)*2),this.bl_tree=new ve.Buf16((2*d0+1)*2),xt(
this.dyn_ltree),xt(this.dyn_dtree),xt(this.bl_tree),this.l_desc=null,this.d_desc=null,this.bl_desc=null,this.bl_count=new ve.Buf16(u0+1),this.heap=new ve.Buf16(
2*Ao+1),xt(this.heap),this.heap_len=0,this.heap_max=0,this.depth=new ve.Buf16(2*Ao+1),xt(this.depth),this.l_buf=0,this.lit_bufsize=0,this.last_lit=0,this.d_buf=
0,this.opt_len=0,this.static_len=0,this.matches=0,this.insert=0,this.bi_buf=0,this.bi_valid=0}function QA(e){var t;return!e||!e.state?yt(e,Fe):(e.total_in=e.total_out=
0,e.data_type=n0,t=e.state,t.pending=0,t.pending_out=0,t.wrap<0&&(t.wrap=-t.wrap),t.status=t.wrap?gi:Rt,e.adler=t.wrap===2?0:1,t.last_flush=Mt,Te._tr_init(t),He)}
function VA(e){var t=QA(e);return t===He&&y0(e.state),t}function C0(e,t){return!e||!e.state||e.state.wrap!==2?Fe:(e.state.gzhead=t,He)}function HA(e,t,r,a,i,o){
if(!e)return Fe;var l=1;if(t===e0&&(t=6),a<0?(l=0,a=-a):a>15&&(l=2,a-=16),i<1||i>o0||r!==pi||a<8||a>15||t<0||t>9||o<0||o>a0)return yt(e,Fe);a===8&&(a=9);var A=new b0;
return e.state=A,A.strm=e,A.wrap=l,A.gzhead=null,A.w_bits=a,A.w_size=1<<A.w_bits,A.w_mask=A.w_size-1,A.hash_bits=i+7,A.hash_size=1<<A.hash_bits,A.hash_mask=A.hash_size-
1,A.hash_shift=~~((A.hash_bits+z-1)/z),A.window=new ve.Buf8(A.w_size*2),A.head=new ve.Buf16(A.hash_size),A.prev=new ve.Buf16(A.w_size),A.lit_bufsize=1<<i+6,A.pending_buf_size=
A.lit_bufsize*4,A.pending_buf=new ve.Buf8(A.pending_buf_size),A.d_buf=1*A.lit_bufsize,A.l_buf=3*A.lit_bufsize,A.level=t,A.strategy=o,A.method=r,VA(e)}function _0(e,t){
return HA(e,t,pi,s0,l0,i0)}function L0(e,t){var r,a,i,o;if(!e||!e.state||t>OA||t<0)return e?yt(e,Fe):Fe;if(a=e.state,!e.output||!e.input&&e.avail_in!==0||a.status===
ua&&t!==bt)return yt(e,e.avail_out===0?so:Fe);if(a.strm=e,r=a.last_flush,a.last_flush=t,a.status===gi)if(a.wrap===2)e.adler=0,O(a,31),O(a,139),O(a,8),a.gzhead?(O(
a,(a.gzhead.text?1:0)+(a.gzhead.hcrc?2:0)+(a.gzhead.extra?4:0)+(a.gzhead.name?8:0)+(a.gzhead.comment?16:0)),O(a,a.gzhead.time&255),O(a,a.gzhead.time>>8&255),O(a,
a.gzhead.time>>16&255),O(a,a.gzhead.time>>24&255),O(a,a.level===9?2:a.strategy>=fi||a.level<2?4:0),O(a,a.gzhead.os&255),a.gzhead.extra&&a.gzhead.extra.length&&(O(
a,a.gzhead.extra.length&255),O(a,a.gzhead.extra.length>>8&255)),a.gzhead.hcrc&&(e.adler=mt(e.adler,a.pending_buf,a.pending,0)),a.gzindex=0,a.status=co):(O(a,0),
O(a,0),O(a,0),O(a,0),O(a,0),O(a,a.level===9?2:a.strategy>=fi||a.level<2?4:0),O(a,g0),a.status=Rt);else{var l=pi+(a.w_bits-8<<4)<<8,A=-1;a.strategy>=fi||a.level<
2?A=0:a.level<6?A=1:a.level===6?A=2:A=3,l|=A<<6,a.strstart!==0&&(l|=p0),l+=31-l%31,a.status=Rt,ha(a,l),a.strstart!==0&&(ha(a,e.adler>>>16),ha(a,e.adler&65535)),
e.adler=1}if(a.status===co)if(a.gzhead.extra){for(i=a.pending;a.gzindex<(a.gzhead.extra.length&65535)&&!(a.pending===a.pending_buf_size&&(a.gzhead.hcrc&&a.pending>
i&&(e.adler=mt(e.adler,a.pending_buf,a.pending-i,i)),vt(e),i=a.pending,a.pending===a.pending_buf_size));)O(a,a.gzhead.extra[a.gzindex]&255),a.gzindex++;a.gzhead.
hcrc&&a.pending>i&&(e.adler=mt(e.adler,a.pending_buf,a.pending-i,i)),a.gzindex===a.gzhead.extra.length&&(a.gzindex=0,a.status=di)}else a.status=di;if(a.status===
di)if(a.gzhead.name){i=a.pending;do{if(a.pending===a.pending_buf_size&&(a.gzhead.hcrc&&a.pending>i&&(e.adler=mt(e.adler,a.pending_buf,a.pending-i,i)),vt(e),i=a.
pending,a.pending===a.pending_buf_size)){o=1;break}a.gzindex<a.gzhead.name.length?o=a.gzhead.name.charCodeAt(a.gzindex++)&255:o=0,O(a,o)}while(o!==0);a.gzhead.hcrc&&
a.pending>i&&(e.adler=mt(e.adler,a.pending_buf,a.pending-i,i)),o===0&&(a.gzindex=0,a.status=hi)}else a.status=hi;if(a.status===hi)if(a.gzhead.comment){i=a.pending;
do{if(a.pending===a.pending_buf_size&&(a.gzhead.hcrc&&a.pending>i&&(e.adler=mt(e.adler,a.pending_buf,a.pending-i,i)),vt(e),i=a.pending,a.pending===a.pending_buf_size)){
o=1;break}a.gzindex<a.gzhead.comment.length?o=a.gzhead.comment.charCodeAt(a.gzindex++)&255:o=0,O(a,o)}while(o!==0);a.gzhead.hcrc&&a.pending>i&&(e.adler=mt(e.adler,
a.pending_buf,a.pending-i,i)),o===0&&(a.status=ui)}else a.status=ui;if(a.status===ui&&(a.gzhead.hcrc?(a.pending+2>a.pending_buf_size&&vt(e),a.pending+2<=a.pending_buf_size&&
(O(a,e.adler&255),O(a,e.adler>>8&255),e.adler=0,a.status=Rt)):a.status=Rt),a.pending!==0){if(vt(e),e.avail_out===0)return a.last_flush=-1,He}else if(e.avail_in===
0&&WA(t)<=WA(r)&&t!==bt)return yt(e,so);if(a.status===ua&&e.avail_in!==0)return yt(e,so);if(e.avail_in!==0||a.lookahead!==0||t!==Mt&&a.status!==ua){var c=a.strategy===
fi?w0(a,t):a.strategy===r0?x0(a,t):pr[a.level].func(a,t);if((c===kt||c===gr)&&(a.status=ua),c===oe||c===kt)return e.avail_out===0&&(a.last_flush=-1),He;if(c===pa&&
(t===Kp?Te._tr_align(a):t!==OA&&(Te._tr_stored_block(a,0,0,!1),t===jp&&(xt(a.head),a.lookahead===0&&(a.strstart=0,a.block_start=0,a.insert=0))),vt(e),e.avail_out===
0))return a.last_flush=-1,He}return t!==bt?He:a.wrap<=0?XA:(a.wrap===2?(O(a,e.adler&255),O(a,e.adler>>8&255),O(a,e.adler>>16&255),O(a,e.adler>>24&255),O(a,e.total_in&
255),O(a,e.total_in>>8&255),O(a,e.total_in>>16&255),O(a,e.total_in>>24&255)):(ha(a,e.adler>>>16),ha(a,e.adler&65535)),vt(e),a.wrap>0&&(a.wrap=-a.wrap),a.pending!==
0?He:XA)}function D0(e){var t;return!e||!e.state?Fe:(t=e.state.status,t!==gi&&t!==co&&t!==di&&t!==hi&&t!==ui&&t!==Rt&&t!==ua?yt(e,Fe):(e.state=null,t===Rt?yt(e,
$p):He))}function B0(e,t){var r=t.length,a,i,o,l,A,c,n,s;if(!e||!e.state||(a=e.state,l=a.wrap,l===2||l===1&&a.status!==gi||a.lookahead))return Fe;for(l===1&&(e.
adler=qA(e.adler,t,r,0)),a.wrap=0,r>=a.w_size&&(l===0&&(xt(a.head),a.strstart=0,a.block_start=0,a.insert=0),s=new ve.Buf8(a.w_size),ve.arraySet(s,t,r-a.w_size,a.
w_size,0),t=s,r=a.w_size),A=e.avail_in,c=e.next_in,n=e.input,e.avail_in=r,e.next_in=0,e.input=t,Pt(a);a.lookahead>=z;){i=a.strstart,o=a.lookahead-(z-1);do a.ins_h=
(a.ins_h<<a.hash_shift^a.window[i+z-1])&a.hash_mask,a.prev[i&a.w_mask]=a.head[a.ins_h],a.head[a.ins_h]=i,i++;while(--o);a.strstart=i,a.lookahead=z-1,Pt(a)}return a.
strstart+=a.lookahead,a.block_start=a.strstart,a.insert=a.lookahead,a.lookahead=0,a.match_length=a.prev_length=z-1,a.match_available=0,e.next_in=c,e.input=n,e.avail_in=
A,a.wrap=l,He}Ye.deflateInit=_0;Ye.deflateInit2=HA;Ye.deflateReset=VA;Ye.deflateResetKeep=QA;Ye.deflateSetHeader=C0;Ye.deflate=L0;Ye.deflateEnd=D0;Ye.deflateSetDictionary=
B0;Ye.deflateInfo="pako deflate (from Nodeca project)"});var fo=L(mr=>{"use strict";var mi=nt(),ZA=!0,JA=!0;try{String.fromCharCode.apply(null,[0])}catch{ZA=!1}try{String.fromCharCode.apply(null,new Uint8Array(1))}catch{
JA=!1}var ga=new mi.Buf8(256);for(st=0;st<256;st++)ga[st]=st>=252?6:st>=248?5:st>=240?4:st>=224?3:st>=192?2:1;var st;ga[254]=ga[254]=1;mr.string2buf=function(e){
var t,r,a,i,o,l=e.length,A=0;for(i=0;i<l;i++)r=e.charCodeAt(i),(r&64512)===55296&&i+1<l&&(a=e.charCodeAt(i+1),(a&64512)===56320&&(r=65536+(r-55296<<10)+(a-56320),
i++)),A+=r<128?1:r<2048?2:r<65536?3:4;for(t=new mi.Buf8(A),o=0,i=0;o<A;i++)r=e.charCodeAt(i),(r&64512)===55296&&i+1<l&&(a=e.charCodeAt(i+1),(a&64512)===56320&&(r=
65536+(r-55296<<10)+(a-56320),i++)),r<128?t[o++]=r:r<2048?(t[o++]=192|r>>>6,t[o++]=128|r&63):r<65536?(t[o++]=224|r>>>12,t[o++]=128|r>>>6&63,t[o++]=128|r&63):(t[o++]=
240|r>>>18,t[o++]=128|r>>>12&63,t[o++]=128|r>>>6&63,t[o++]=128|r&63);return t};function KA(e,t){if(t<65534&&(e.subarray&&JA||!e.subarray&&ZA))return String.fromCharCode.
apply(null,mi.shrinkBuf(e,t));for(var r="",a=0;a<t;a++)r+=String.fromCharCode(e[a]);return r}mr.buf2binstring=function(e){return KA(e,e.length)};mr.binstring2buf=
function(e){for(var t=new mi.Buf8(e.length),r=0,a=t.length;r<a;r++)t[r]=e.charCodeAt(r);return t};mr.buf2string=function(e,t){var r,a,i,o,l=t||e.length,A=new Array(
l*2);for(a=0,r=0;r<l;){if(i=e[r++],i<128){A[a++]=i;continue}if(o=ga[i],o>4){A[a++]=65533,r+=o-1;continue}for(i&=o===2?31:o===3?15:7;o>1&&r<l;)i=i<<6|e[r++]&63,o--;
if(o>1){A[a++]=65533;continue}i<65536?A[a++]=i:(i-=65536,A[a++]=55296|i>>10&1023,A[a++]=56320|i&1023)}return KA(A,a)};mr.utf8border=function(e,t){var r;for(t=t||
e.length,t>e.length&&(t=e.length),r=t-1;r>=0&&(e[r]&192)===128;)r--;return r<0||r===0?t:r+ga[e[r]]>t?r:t}});var ho=L((bw,jA)=>{"use strict";function E0(){this.input=null,this.next_in=0,this.avail_in=0,this.total_in=0,this.output=null,this.next_out=0,this.avail_out=0,this.
total_out=0,this.msg="",this.state=null,this.data_type=2,this.adler=0}jA.exports=E0});var rc=L(xa=>{"use strict";var ma=YA(),va=nt(),po=fo(),go=ci(),N0=ho(),tc=Object.prototype.toString,S0=0,uo=4,vr=0,$A=1,ec=2,T0=-1,F0=0,R0=8;function It(e){if(!(this instanceof
It))return new It(e);this.options=va.assign({level:T0,method:R0,chunkSize:16384,windowBits:15,memLevel:8,strategy:F0,to:""},e||{});var t=this.options;t.raw&&t.windowBits>
0?t.windowBits=-t.windowBits:t.gzip&&t.windowBits>0&&t.windowBits<16&&(t.windowBits+=16),this.err=0,this.msg="",this.ended=!1,this.chunks=[],this.strm=new N0,this.
strm.avail_out=0;var r=ma.deflateInit2(this.strm,t.level,t.method,t.windowBits,t.memLevel,t.strategy);if(r!==vr)throw new Error(go[r]);if(t.header&&ma.deflateSetHeader(
this.strm,t.header),t.dictionary){var a;if(typeof t.dictionary=="string"?a=po.string2buf(t.dictionary):tc.call(t.dictionary)==="[object ArrayBuffer]"?a=new Uint8Array(
t.dictionary):a=t.dictionary,r=ma.deflateSetDictionary(this.strm,a),r!==vr)throw new Error(go[r]);this._dict_set=!0}}It.prototype.push=function(e,t){var r=this.
strm,a=this.options.chunkSize,i,o;if(this.ended)return!1;o=t===~~t?t:t===!0?uo:S0,typeof e=="string"?r.input=po.string2buf(e):tc.call(e)==="[object ArrayBuffer]"?
r.input=new Uint8Array(e):r.input=e,r.next_in=0,r.avail_in=r.input.length;do{if(r.avail_out===0&&(r.output=new va.Buf8(a),r.next_out=0,r.avail_out=a),i=ma.deflate(
r,o),i!==$A&&i!==vr)return this.onEnd(i),this.ended=!0,!1;(r.avail_out===0||r.avail_in===0&&(o===uo||o===ec))&&(this.options.to==="string"?this.onData(po.buf2binstring(
va.shrinkBuf(r.output,r.next_out))):this.onData(va.shrinkBuf(r.output,r.next_out)))}while((r.avail_in>0||r.avail_out===0)&&i!==$A);return o===uo?(i=ma.deflateEnd(
this.strm),this.onEnd(i),this.ended=!0,i===vr):(o===ec&&(this.onEnd(vr),r.avail_out=0),!0)};It.prototype.onData=function(e){this.chunks.push(e)};It.prototype.onEnd=
function(e){e===vr&&(this.options.to==="string"?this.result=this.chunks.join(""):this.result=va.flattenChunks(this.chunks)),this.chunks=[],this.err=e,this.msg=this.
strm.msg};function mo(e,t){var r=new It(t);if(r.push(e,!0),r.err)throw r.msg||go[r.err];return r.result}function k0(e,t){return t=t||{},t.raw=!0,mo(e,t)}function P0(e,t){
return t=t||{},t.gzip=!0,mo(e,t)}xa.Deflate=It;xa.deflate=mo;xa.deflateRaw=k0;xa.gzip=P0});var ic=L((_w,ac)=>{"use strict";var vi=30,M0=12;ac.exports=function(t,r){var a,i,o,l,A,c,n,s,f,d,h,u,g,x,p,m,v,y,w,N,C,S,B,E,_;a=t.state,i=t.next_in,E=t.input,o=
i+(t.avail_in-5),l=t.next_out,_=t.output,A=l-(r-t.avail_out),c=l+(t.avail_out-257),n=a.dmax,s=a.wsize,f=a.whave,d=a.wnext,h=a.window,u=a.hold,g=a.bits,x=a.lencode,
p=a.distcode,m=(1<<a.lenbits)-1,v=(1<<a.distbits)-1;e:do{g<15&&(u+=E[i++]<<g,g+=8,u+=E[i++]<<g,g+=8),y=x[u&m];t:for(;;){if(w=y>>>24,u>>>=w,g-=w,w=y>>>16&255,w===
0)_[l++]=y&65535;else if(w&16){N=y&65535,w&=15,w&&(g<w&&(u+=E[i++]<<g,g+=8),N+=u&(1<<w)-1,u>>>=w,g-=w),g<15&&(u+=E[i++]<<g,g+=8,u+=E[i++]<<g,g+=8),y=p[u&v];r:for(;;){
if(w=y>>>24,u>>>=w,g-=w,w=y>>>16&255,w&16){if(C=y&65535,w&=15,g<w&&(u+=E[i++]<<g,g+=8,g<w&&(u+=E[i++]<<g,g+=8)),C+=u&(1<<w)-1,C>n){t.msg="invalid distance too f\
ar back",a.mode=vi;break e}if(u>>>=w,g-=w,w=l-A,C>w){if(w=C-w,w>f&&a.sane){t.msg="invalid distance too far back",a.mode=vi;break e}if(S=0,B=h,d===0){if(S+=s-w,w<
N){N-=w;do _[l++]=h[S++];while(--w);S=l-C,B=_}}else if(d<w){if(S+=s+d-w,w-=d,w<N){N-=w;do _[l++]=h[S++];while(--w);if(S=0,d<N){w=d,N-=w;do _[l++]=h[S++];while(--w);
S=l-C,B=_}}}else if(S+=d-w,w<N){N-=w;do _[l++]=h[S++];while(--w);S=l-C,B=_}for(;N>2;)_[l++]=B[S++],_[l++]=B[S++],_[l++]=B[S++],N-=3;N&&(_[l++]=B[S++],N>1&&(_[l++]=
B[S++]))}else{S=l-C;do _[l++]=_[S++],_[l++]=_[S++],_[l++]=_[S++],N-=3;while(N>2);N&&(_[l++]=_[S++],N>1&&(_[l++]=_[S++]))}}else if((w&64)===0){y=p[(y&65535)+(u&(1<<
w)-1)];continue r}else{t.msg="invalid distance code",a.mode=vi;break e}break}}else if((w&64)===0){y=x[(y&65535)+(u&(1<<w)-1)];continue t}else if(w&32){a.mode=M0;
break e}else{t.msg="invalid literal/length code",a.mode=vi;break e}break}}while(i<o&&l<c);N=g>>3,i-=N,g-=N<<3,u&=(1<<g)-1,t.next_in=i,t.next_out=l,t.avail_in=i<
o?5+(o-i):5-(i-o),t.avail_out=l<c?257+(c-l):257-(l-c),a.hold=u,a.bits=g}});var fc=L((Lw,cc)=>{"use strict";var nc=nt(),xr=15,oc=852,sc=592,lc=0,vo=1,Ac=2,I0=[3,4,5,6,7,8,9,10,11,13,15,17,19,23,27,31,35,43,51,59,67,83,99,115,131,163,195,
227,258,0,0],z0=[16,16,16,16,16,16,16,16,17,17,17,17,18,18,18,18,19,19,19,19,20,20,20,20,21,21,21,21,16,72,78],U0=[1,2,3,4,5,7,9,13,17,25,33,49,65,97,129,193,257,
385,513,769,1025,1537,2049,3073,4097,6145,8193,12289,16385,24577,0,0],O0=[16,16,16,16,17,17,18,18,19,19,20,20,21,21,22,22,23,23,24,24,25,25,26,26,27,27,28,28,29,
29,64,64];cc.exports=function(t,r,a,i,o,l,A,c){var n=c.bits,s=0,f=0,d=0,h=0,u=0,g=0,x=0,p=0,m=0,v=0,y,w,N,C,S,B=null,E=0,_,G=new nc.Buf16(xr+1),ee=new nc.Buf16(
xr+1),D=null,I=0,V,j,ce;for(s=0;s<=xr;s++)G[s]=0;for(f=0;f<i;f++)G[r[a+f]]++;for(u=n,h=xr;h>=1&&G[h]===0;h--);if(u>h&&(u=h),h===0)return o[l++]=1<<24|64<<16|0,o[l++]=
1<<24|64<<16|0,c.bits=1,0;for(d=1;d<h&&G[d]===0;d++);for(u<d&&(u=d),p=1,s=1;s<=xr;s++)if(p<<=1,p-=G[s],p<0)return-1;if(p>0&&(t===lc||h!==1))return-1;for(ee[1]=0,
s=1;s<xr;s++)ee[s+1]=ee[s]+G[s];for(f=0;f<i;f++)r[a+f]!==0&&(A[ee[r[a+f]]++]=f);if(t===lc?(B=D=A,_=19):t===vo?(B=I0,E-=257,D=z0,I-=257,_=256):(B=U0,D=O0,_=-1),v=
0,f=0,s=d,S=l,g=u,x=0,N=-1,m=1<<u,C=m-1,t===vo&&m>oc||t===Ac&&m>sc)return 1;for(;;){V=s-x,A[f]<_?(j=0,ce=A[f]):A[f]>_?(j=D[I+A[f]],ce=B[E+A[f]]):(j=96,ce=0),y=1<<
s-x,w=1<<g,d=w;do w-=y,o[S+(v>>x)+w]=V<<24|j<<16|ce|0;while(w!==0);for(y=1<<s-1;v&y;)y>>=1;if(y!==0?(v&=y-1,v+=y):v=0,f++,--G[s]===0){if(s===h)break;s=r[a+A[f]]}
if(s>u&&(v&C)!==N){for(x===0&&(x=u),S+=d,g=s-x,p=1<<g;g+x<h&&(p-=G[g+x],!(p<=0));)g++,p<<=1;if(m+=1<<g,t===vo&&m>oc||t===Ac&&m>sc)return 1;N=v&C,o[N]=u<<24|g<<16|
S-l|0}}return v!==0&&(o[S+v]=s-x<<24|64<<16|0),c.bits=u,0}});var Vc=L(ze=>{"use strict";var De=nt(),_o=no(),Ze=oo(),X0=ic(),wa=fc(),W0=0,Ic=1,zc=2,dc=4,q0=5,xi=6,zt=0,G0=1,Q0=2,Re=-2,Uc=-3,Lo=-4,V0=-5,hc=8,Oc=1,uc=2,pc=3,
gc=4,mc=5,vc=6,xc=7,wc=8,yc=9,bc=10,bi=11,lt=12,xo=13,Cc=14,wo=15,_c=16,Lc=17,Dc=18,Bc=19,wi=20,yi=21,Ec=22,Nc=23,Sc=24,Tc=25,Fc=26,yo=27,Rc=28,kc=29,J=30,Do=31,
H0=32,Y0=852,Z0=592,J0=15,K0=J0;function Pc(e){return(e>>>24&255)+(e>>>8&65280)+((e&65280)<<8)+((e&255)<<24)}function j0(){this.mode=0,this.last=!1,this.wrap=0,
this.havedict=!1,this.flags=0,this.dmax=0,this.check=0,this.total=0,this.head=null,this.wbits=0,this.wsize=0,this.whave=0,this.wnext=0,this.window=null,this.hold=
0,this.bits=0,this.length=0,this.offset=0,this.extra=0,this.lencode=null,this.distcode=null,this.lenbits=0,this.distbits=0,this.ncode=0,this.nlen=0,this.ndist=0,
this.have=0,this.next=null,this.lens=new De.Buf16(320),this.work=new De.Buf16(288),this.lendyn=null,this.distdyn=null,this.sane=0,this.back=0,this.was=0}function Xc(e){
var t;return!e||!e.state?Re:(t=e.state,e.total_in=e.total_out=t.total=0,e.msg="",t.wrap&&(e.adler=t.wrap&1),t.mode=Oc,t.last=0,t.havedict=0,t.dmax=32768,t.head=
null,t.hold=0,t.bits=0,t.lencode=t.lendyn=new De.Buf32(Y0),t.distcode=t.distdyn=new De.Buf32(Z0),t.sane=1,t.back=-1,zt)}function Wc(e){var t;return!e||!e.state?
Re:(t=e.state,t.wsize=0,t.whave=0,t.wnext=0,Xc(e))}function qc(e,t){var r,a;return!e||!e.state||(a=e.state,t<0?(r=0,t=-t):(r=(t>>4)+1,t<48&&(t&=15)),t&&(t<8||t>
15))?Re:(a.window!==null&&a.wbits!==t&&(a.window=null),a.wrap=r,a.wbits=t,Wc(e))}function Gc(e,t){var r,a;return e?(a=new j0,e.state=a,a.window=null,r=qc(e,t),r!==
zt&&(e.state=null),r):Re}function $0(e){return Gc(e,K0)}var Mc=!0,bo,Co;function eg(e){if(Mc){var t;for(bo=new De.Buf32(512),Co=new De.Buf32(32),t=0;t<144;)e.lens[t++]=
8;for(;t<256;)e.lens[t++]=9;for(;t<280;)e.lens[t++]=7;for(;t<288;)e.lens[t++]=8;for(wa(Ic,e.lens,0,288,bo,0,e.work,{bits:9}),t=0;t<32;)e.lens[t++]=5;wa(zc,e.lens,
0,32,Co,0,e.work,{bits:5}),Mc=!1}e.lencode=bo,e.lenbits=9,e.distcode=Co,e.distbits=5}function Qc(e,t,r,a){var i,o=e.state;return o.window===null&&(o.wsize=1<<o.
wbits,o.wnext=0,o.whave=0,o.window=new De.Buf8(o.wsize)),a>=o.wsize?(De.arraySet(o.window,t,r-o.wsize,o.wsize,0),o.wnext=0,o.whave=o.wsize):(i=o.wsize-o.wnext,i>
a&&(i=a),De.arraySet(o.window,t,r-a,i,o.wnext),a-=i,a?(De.arraySet(o.window,t,r-a,a,0),o.wnext=a,o.whave=o.wsize):(o.wnext+=i,o.wnext===o.wsize&&(o.wnext=0),o.whave<
o.wsize&&(o.whave+=i))),0}function tg(e,t){var r,a,i,o,l,A,c,n,s,f,d,h,u,g,x=0,p,m,v,y,w,N,C,S,B=new De.Buf8(4),E,_,G=[16,17,18,0,8,7,9,6,10,5,11,4,12,3,13,2,14,
1,15];if(!e||!e.state||!e.output||!e.input&&e.avail_in!==0)return Re;r=e.state,r.mode===lt&&(r.mode=xo),l=e.next_out,i=e.output,c=e.avail_out,o=e.next_in,a=e.input,
A=e.avail_in,n=r.hold,s=r.bits,f=A,d=c,S=zt;e:for(;;)switch(r.mode){case Oc:if(r.wrap===0){r.mode=xo;break}for(;s<16;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}if(r.
wrap&2&&n===35615){r.check=0,B[0]=n&255,B[1]=n>>>8&255,r.check=Ze(r.check,B,2,0),n=0,s=0,r.mode=uc;break}if(r.flags=0,r.head&&(r.head.done=!1),!(r.wrap&1)||(((n&
255)<<8)+(n>>8))%31){e.msg="incorrect header check",r.mode=J;break}if((n&15)!==hc){e.msg="unknown compression method",r.mode=J;break}if(n>>>=4,s-=4,C=(n&15)+8,r.
wbits===0)r.wbits=C;else if(C>r.wbits){e.msg="invalid window size",r.mode=J;break}r.dmax=1<<C,e.adler=r.check=1,r.mode=n&512?bc:lt,n=0,s=0;break;case uc:for(;s<
16;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}if(r.flags=n,(r.flags&255)!==hc){e.msg="unknown compression method",r.mode=J;break}if(r.flags&57344){e.msg="unknown \
header flags set",r.mode=J;break}r.head&&(r.head.text=n>>8&1),r.flags&512&&(B[0]=n&255,B[1]=n>>>8&255,r.check=Ze(r.check,B,2,0)),n=0,s=0,r.mode=pc;case pc:for(;s<
32;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}r.head&&(r.head.time=n),r.flags&512&&(B[0]=n&255,B[1]=n>>>8&255,B[2]=n>>>16&255,B[3]=n>>>24&255,r.check=Ze(r.check,B,
4,0)),n=0,s=0,r.mode=gc;case gc:for(;s<16;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}r.head&&(r.head.xflags=n&255,r.head.os=n>>8),r.flags&512&&(B[0]=n&255,B[1]=n>>>
8&255,r.check=Ze(r.check,B,2,0)),n=0,s=0,r.mode=mc;case mc:if(r.flags&1024){for(;s<16;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}r.length=n,r.head&&(r.head.extra_len=
n),r.flags&512&&(B[0]=n&255,B[1]=n>>>8&255,r.check=Ze(r.check,B,2,0)),n=0,s=0}else r.head&&(r.head.extra=null);r.mode=vc;case vc:if(r.flags&1024&&(h=r.length,h>
A&&(h=A),h&&(r.head&&(C=r.head.extra_len-r.length,r.head.extra||(r.head.extra=new Array(r.head.extra_len)),De.arraySet(r.head.extra,a,o,h,C)),r.flags&512&&(r.check=
Ze(r.check,a,h,o)),A-=h,o+=h,r.length-=h),r.length))break e;r.length=0,r.mode=xc;case xc:if(r.flags&2048){if(A===0)break e;h=0;do C=a[o+h++],r.head&&C&&r.length<
65536&&(r.head.name+=String.fromCharCode(C));while(C&&h<A);if(r.flags&512&&(r.check=Ze(r.check,a,h,o)),A-=h,o+=h,C)break e}else r.head&&(r.head.name=null);r.length=
0,r.mode=wc;case wc:if(r.flags&4096){if(A===0)break e;h=0;do C=a[o+h++],r.head&&C&&r.length<65536&&(r.head.comment+=String.fromCharCode(C));while(C&&h<A);if(r.flags&
512&&(r.check=Ze(r.check,a,h,o)),A-=h,o+=h,C)break e}else r.head&&(r.head.comment=null);r.mode=yc;case yc:if(r.flags&512){for(;s<16;){if(A===0)break e;A--,n+=a[o++]<<
s,s+=8}if(n!==(r.check&65535)){e.msg="header crc mismatch",r.mode=J;break}n=0,s=0}r.head&&(r.head.hcrc=r.flags>>9&1,r.head.done=!0),e.adler=r.check=0,r.mode=lt;
break;case bc:for(;s<32;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}e.adler=r.check=Pc(n),n=0,s=0,r.mode=bi;case bi:if(r.havedict===0)return e.next_out=l,e.avail_out=
c,e.next_in=o,e.avail_in=A,r.hold=n,r.bits=s,Q0;e.adler=r.check=1,r.mode=lt;case lt:if(t===q0||t===xi)break e;case xo:if(r.last){n>>>=s&7,s-=s&7,r.mode=yo;break}
for(;s<3;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}switch(r.last=n&1,n>>>=1,s-=1,n&3){case 0:r.mode=Cc;break;case 1:if(eg(r),r.mode=wi,t===xi){n>>>=2,s-=2;break e}
break;case 2:r.mode=Lc;break;case 3:e.msg="invalid block type",r.mode=J}n>>>=2,s-=2;break;case Cc:for(n>>>=s&7,s-=s&7;s<32;){if(A===0)break e;A--,n+=a[o++]<<s,s+=
8}if((n&65535)!==(n>>>16^65535)){e.msg="invalid stored block lengths",r.mode=J;break}if(r.length=n&65535,n=0,s=0,r.mode=wo,t===xi)break e;case wo:r.mode=_c;case _c:
if(h=r.length,h){if(h>A&&(h=A),h>c&&(h=c),h===0)break e;De.arraySet(i,a,o,h,l),A-=h,o+=h,c-=h,l+=h,r.length-=h;break}r.mode=lt;break;case Lc:for(;s<14;){if(A===
0)break e;A--,n+=a[o++]<<s,s+=8}if(r.nlen=(n&31)+257,n>>>=5,s-=5,r.ndist=(n&31)+1,n>>>=5,s-=5,r.ncode=(n&15)+4,n>>>=4,s-=4,r.nlen>286||r.ndist>30){e.msg="too ma\
ny length or distance symbols",r.mode=J;break}r.have=0,r.mode=Dc;case Dc:for(;r.have<r.ncode;){for(;s<3;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}r.lens[G[r.have++]]=
n&7,n>>>=3,s-=3}for(;r.have<19;)r.lens[G[r.have++]]=0;if(r.lencode=r.lendyn,r.lenbits=7,E={bits:r.lenbits},S=wa(W0,r.lens,0,19,r.lencode,0,r.work,E),r.lenbits=E.
bits,S){e.msg="invalid code lengths set",r.mode=J;break}r.have=0,r.mode=Bc;case Bc:for(;r.have<r.nlen+r.ndist;){for(;x=r.lencode[n&(1<<r.lenbits)-1],p=x>>>24,m=
x>>>16&255,v=x&65535,!(p<=s);){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}if(v<16)n>>>=p,s-=p,r.lens[r.have++]=v;else{if(v===16){for(_=p+2;s<_;){if(A===0)break e;A--,
n+=a[o++]<<s,s+=8}if(n>>>=p,s-=p,r.have===0){e.msg="invalid bit length repeat",r.mode=J;break}C=r.lens[r.have-1],h=3+(n&3),n>>>=2,s-=2}else if(v===17){for(_=p+3;s<
_;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}n>>>=p,s-=p,C=0,h=3+(n&7),n>>>=3,s-=3}else{for(_=p+7;s<_;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}n>>>=p,s-=p,C=0,h=11+
(n&127),n>>>=7,s-=7}if(r.have+h>r.nlen+r.ndist){e.msg="invalid bit length repeat",r.mode=J;break}for(;h--;)r.lens[r.have++]=C}}if(r.mode===J)break;if(r.lens[256]===
0){e.msg="invalid code -- missing end-of-block",r.mode=J;break}if(r.lenbits=9,E={bits:r.lenbits},S=wa(Ic,r.lens,0,r.nlen,r.lencode,0,r.work,E),r.lenbits=E.bits,
S){e.msg="invalid literal/lengths set",r.mode=J;break}if(r.distbits=6,r.distcode=r.distdyn,E={bits:r.distbits},S=wa(zc,r.lens,r.nlen,r.ndist,r.distcode,0,r.work,
E),r.distbits=E.bits,S){e.msg="invalid distances set",r.mode=J;break}if(r.mode=wi,t===xi)break e;case wi:r.mode=yi;case yi:if(A>=6&&c>=258){e.next_out=l,e.avail_out=
c,e.next_in=o,e.avail_in=A,r.hold=n,r.bits=s,X0(e,d),l=e.next_out,i=e.output,c=e.avail_out,o=e.next_in,a=e.input,A=e.avail_in,n=r.hold,s=r.bits,r.mode===lt&&(r.
back=-1);break}for(r.back=0;x=r.lencode[n&(1<<r.lenbits)-1],p=x>>>24,m=x>>>16&255,v=x&65535,!(p<=s);){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}if(m&&(m&240)===0){
for(y=p,w=m,N=v;x=r.lencode[N+((n&(1<<y+w)-1)>>y)],p=x>>>24,m=x>>>16&255,v=x&65535,!(y+p<=s);){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}n>>>=y,s-=y,r.back+=y}if(n>>>=
p,s-=p,r.back+=p,r.length=v,m===0){r.mode=Fc;break}if(m&32){r.back=-1,r.mode=lt;break}if(m&64){e.msg="invalid literal/length code",r.mode=J;break}r.extra=m&15,r.
mode=Ec;case Ec:if(r.extra){for(_=r.extra;s<_;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}r.length+=n&(1<<r.extra)-1,n>>>=r.extra,s-=r.extra,r.back+=r.extra}r.was=
r.length,r.mode=Nc;case Nc:for(;x=r.distcode[n&(1<<r.distbits)-1],p=x>>>24,m=x>>>16&255,v=x&65535,!(p<=s);){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}if((m&240)===
0){for(y=p,w=m,N=v;x=r.distcode[N+((n&(1<<y+w)-1)>>y)],p=x>>>24,m=x>>>16&255,v=x&65535,!(y+p<=s);){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}n>>>=y,s-=y,r.back+=y}
if(n>>>=p,s-=p,r.back+=p,m&64){e.msg="invalid distance code",r.mode=J;break}r.offset=v,r.extra=m&15,r.mode=Sc;case Sc:if(r.extra){for(_=r.extra;s<_;){if(A===0)break e;
A--,n+=a[o++]<<s,s+=8}r.offset+=n&(1<<r.extra)-1,n>>>=r.extra,s-=r.extra,r.back+=r.extra}if(r.offset>r.dmax){e.msg="invalid distance too far back",r.mode=J;break}
r.mode=Tc;case Tc:if(c===0)break e;if(h=d-c,r.offset>h){if(h=r.offset-h,h>r.whave&&r.sane){e.msg="invalid distance too far back",r.mode=J;break}h>r.wnext?(h-=r.
wnext,u=r.wsize-h):u=r.wnext-h,h>r.length&&(h=r.length),g=r.window}else g=i,u=l-r.offset,h=r.length;h>c&&(h=c),c-=h,r.length-=h;do i[l++]=g[u++];while(--h);r.length===
0&&(r.mode=yi);break;case Fc:if(c===0)break e;i[l++]=r.length,c--,r.mode=yi;break;case yo:if(r.wrap){for(;s<32;){if(A===0)break e;A--,n|=a[o++]<<s,s+=8}if(d-=c,
e.total_out+=d,r.total+=d,d&&(e.adler=r.check=r.flags?Ze(r.check,i,d,l-d):_o(r.check,i,d,l-d)),d=c,(r.flags?n:Pc(n))!==r.check){e.msg="incorrect data check",r.mode=
J;break}n=0,s=0}r.mode=Rc;case Rc:if(r.wrap&&r.flags){for(;s<32;){if(A===0)break e;A--,n+=a[o++]<<s,s+=8}if(n!==(r.total&4294967295)){e.msg="incorrect length ch\
eck",r.mode=J;break}n=0,s=0}r.mode=kc;case kc:S=G0;break e;case J:S=Uc;break e;case Do:return Lo;case H0:default:return Re}return e.next_out=l,e.avail_out=c,e.next_in=
o,e.avail_in=A,r.hold=n,r.bits=s,(r.wsize||d!==e.avail_out&&r.mode<J&&(r.mode<yo||t!==dc))&&Qc(e,e.output,e.next_out,d-e.avail_out)?(r.mode=Do,Lo):(f-=e.avail_in,
d-=e.avail_out,e.total_in+=f,e.total_out+=d,r.total+=d,r.wrap&&d&&(e.adler=r.check=r.flags?Ze(r.check,i,d,e.next_out-d):_o(r.check,i,d,e.next_out-d)),e.data_type=
r.bits+(r.last?64:0)+(r.mode===lt?128:0)+(r.mode===wi||r.mode===wo?256:0),(f===0&&d===0||t===dc)&&S===zt&&(S=V0),S)}function rg(e){if(!e||!e.state)return Re;var t=e.
state;return t.window&&(t.window=null),e.state=null,zt}function ag(e,t){var r;return!e||!e.state||(r=e.state,(r.wrap&2)===0)?Re:(r.head=t,t.done=!1,zt)}function ig(e,t){
var r=t.length,a,i,o;return!e||!e.state||(a=e.state,a.wrap!==0&&a.mode!==bi)?Re:a.mode===bi&&(i=1,i=_o(i,t,r,0),i!==a.check)?Uc:(o=Qc(e,t,r,r),o?(a.mode=Do,Lo):
(a.havedict=1,zt))}ze.inflateReset=Wc;ze.inflateReset2=qc;ze.inflateResetKeep=Xc;ze.inflateInit=$0;ze.inflateInit2=Gc;ze.inflate=tg;ze.inflateEnd=rg;ze.inflateGetHeader=
ag;ze.inflateSetDictionary=ig;ze.inflateInfo="pako inflate (from Nodeca project)"});var Bo=L((Bw,Hc)=>{"use strict";Hc.exports={Z_NO_FLUSH:0,Z_PARTIAL_FLUSH:1,Z_SYNC_FLUSH:2,Z_FULL_FLUSH:3,Z_FINISH:4,Z_BLOCK:5,Z_TREES:6,Z_OK:0,Z_STREAM_END:1,Z_NEED_DICT:2,
Z_ERRNO:-1,Z_STREAM_ERROR:-2,Z_DATA_ERROR:-3,Z_BUF_ERROR:-5,Z_NO_COMPRESSION:0,Z_BEST_SPEED:1,Z_BEST_COMPRESSION:9,Z_DEFAULT_COMPRESSION:-1,Z_FILTERED:1,Z_HUFFMAN_ONLY:2,
Z_RLE:3,Z_FIXED:4,Z_DEFAULT_STRATEGY:0,Z_BINARY:0,Z_TEXT:1,Z_UNKNOWN:2,Z_DEFLATED:8}});var Zc=L((Ew,Yc)=>{"use strict";function ng(){this.text=0,this.time=0,this.xflags=0,this.os=0,this.extra=null,this.extra_len=0,this.name="",this.comment="",this.
hcrc=0,this.done=!1}Yc.exports=ng});var Kc=L(ba=>{"use strict";var wr=Vc(),ya=nt(),Ci=fo(),re=Bo(),Eo=ci(),og=ho(),sg=Zc(),Jc=Object.prototype.toString;function Ut(e){if(!(this instanceof Ut))return new Ut(
e);this.options=ya.assign({chunkSize:16384,windowBits:0,to:""},e||{});var t=this.options;t.raw&&t.windowBits>=0&&t.windowBits<16&&(t.windowBits=-t.windowBits,t.
windowBits===0&&(t.windowBits=-15)),t.windowBits>=0&&t.windowBits<16&&!(e&&e.windowBits)&&(t.windowBits+=32),t.windowBits>15&&t.windowBits<48&&(t.windowBits&15)===
0&&(t.windowBits|=15),this.err=0,this.msg="",this.ended=!1,this.chunks=[],this.strm=new og,this.strm.avail_out=0;var r=wr.inflateInit2(this.strm,t.windowBits);if(r!==
re.Z_OK)throw new Error(Eo[r]);if(this.header=new sg,wr.inflateGetHeader(this.strm,this.header),t.dictionary&&(typeof t.dictionary=="string"?t.dictionary=Ci.string2buf(
t.dictionary):Jc.call(t.dictionary)==="[object ArrayBuffer]"&&(t.dictionary=new Uint8Array(t.dictionary)),t.raw&&(r=wr.inflateSetDictionary(this.strm,t.dictionary),
r!==re.Z_OK)))throw new Error(Eo[r])}Ut.prototype.push=function(e,t){var r=this.strm,a=this.options.chunkSize,i=this.options.dictionary,o,l,A,c,n,s=!1;if(this.ended)
return!1;l=t===~~t?t:t===!0?re.Z_FINISH:re.Z_NO_FLUSH,typeof e=="string"?r.input=Ci.binstring2buf(e):Jc.call(e)==="[object ArrayBuffer]"?r.input=new Uint8Array(
e):r.input=e,r.next_in=0,r.avail_in=r.input.length;do{if(r.avail_out===0&&(r.output=new ya.Buf8(a),r.next_out=0,r.avail_out=a),o=wr.inflate(r,re.Z_NO_FLUSH),o===
re.Z_NEED_DICT&&i&&(o=wr.inflateSetDictionary(this.strm,i)),o===re.Z_BUF_ERROR&&s===!0&&(o=re.Z_OK,s=!1),o!==re.Z_STREAM_END&&o!==re.Z_OK)return this.onEnd(o),this.
ended=!0,!1;r.next_out&&(r.avail_out===0||o===re.Z_STREAM_END||r.avail_in===0&&(l===re.Z_FINISH||l===re.Z_SYNC_FLUSH))&&(this.options.to==="string"?(A=Ci.utf8border(
r.output,r.next_out),c=r.next_out-A,n=Ci.buf2string(r.output,A),r.next_out=c,r.avail_out=a-c,c&&ya.arraySet(r.output,r.output,A,c,0),this.onData(n)):this.onData(
ya.shrinkBuf(r.output,r.next_out))),r.avail_in===0&&r.avail_out===0&&(s=!0)}while((r.avail_in>0||r.avail_out===0)&&o!==re.Z_STREAM_END);return o===re.Z_STREAM_END&&
(l=re.Z_FINISH),l===re.Z_FINISH?(o=wr.inflateEnd(this.strm),this.onEnd(o),this.ended=!0,o===re.Z_OK):(l===re.Z_SYNC_FLUSH&&(this.onEnd(re.Z_OK),r.avail_out=0),!0)};
Ut.prototype.onData=function(e){this.chunks.push(e)};Ut.prototype.onEnd=function(e){e===re.Z_OK&&(this.options.to==="string"?this.result=this.chunks.join(""):this.
result=ya.flattenChunks(this.chunks)),this.chunks=[],this.err=e,this.msg=this.strm.msg};function No(e,t){var r=new Ut(t);if(r.push(e,!0),r.err)throw r.msg||Eo[r.
err];return r.result}function lg(e,t){return t=t||{},t.raw=!0,No(e,t)}ba.Inflate=Ut;ba.inflate=No;ba.inflateRaw=lg;ba.ungzip=No});var ef=L((Sw,$c)=>{"use strict";var Ag=nt().assign,cg=rc(),fg=Kc(),dg=Bo(),jc={};Ag(jc,cg,fg,dg);$c.exports=jc});var rf=L(Li=>{"use strict";var hg=typeof Uint8Array<"u"&&typeof Uint16Array<"u"&&typeof Uint32Array<"u",ug=ef(),tf=$(),_i=Le(),pg=hg?"uint8array":"array";Li.magic=
"\b\0";function Ot(e,t){_i.call(this,"FlateWorker/"+e),this._pako=null,this._pakoAction=e,this._pakoOptions=t,this.meta={}}tf.inherits(Ot,_i);Ot.prototype.processChunk=
function(e){this.meta=e.meta,this._pako===null&&this._createPako(),this._pako.push(tf.transformTo(pg,e.data),!1)};Ot.prototype.flush=function(){_i.prototype.flush.
call(this),this._pako===null&&this._createPako(),this._pako.push([],!0)};Ot.prototype.cleanUp=function(){_i.prototype.cleanUp.call(this),this._pako=null};Ot.prototype.
_createPako=function(){this._pako=new ug[this._pakoAction]({raw:!0,level:this._pakoOptions.level||-1});var e=this;this._pako.onData=function(t){e.push({data:t,meta:e.
meta})}};Li.compressWorker=function(e){return new Ot("Deflate",e)};Li.uncompressWorker=function(){return new Ot("Inflate",{})}});var To=L(So=>{"use strict";var af=Le();So.STORE={magic:"\0\0",compressWorker:function(){return new af("STORE compression")},uncompressWorker:function(){return new af(
"STORE decompression")}};So.DEFLATE=rf()});var Fo=L(Xt=>{"use strict";Xt.LOCAL_FILE_HEADER="PK";Xt.CENTRAL_FILE_HEADER="PK";Xt.CENTRAL_DIRECTORY_END="PK";Xt.ZIP64_CENTRAL_DIRECTORY_LOCATOR="PK\x07";
Xt.ZIP64_CENTRAL_DIRECTORY_END="PK";Xt.DATA_DESCRIPTOR="PK\x07\b"});var lf=L((kw,sf)=>{"use strict";var yr=$(),br=Le(),Ro=Ar(),nf=ni(),Di=Fo(),H=function(e,t){var r="",a;for(a=0;a<t;a++)r+=String.fromCharCode(e&255),e=e>>>8;return r},
gg=function(e,t){var r=e;return e||(r=t?16893:33204),(r&65535)<<16},mg=function(e){return(e||0)&63},of=function(e,t,r,a,i,o){var l=e.file,A=e.compression,c=o!==
Ro.utf8encode,n=yr.transformTo("string",o(l.name)),s=yr.transformTo("string",Ro.utf8encode(l.name)),f=l.comment,d=yr.transformTo("string",o(f)),h=yr.transformTo(
"string",Ro.utf8encode(f)),u=s.length!==l.name.length,g=h.length!==f.length,x,p,m="",v="",y="",w=l.dir,N=l.date,C={crc32:0,compressedSize:0,uncompressedSize:0};
(!t||r)&&(C.crc32=e.crc32,C.compressedSize=e.compressedSize,C.uncompressedSize=e.uncompressedSize);var S=0;t&&(S|=8),!c&&(u||g)&&(S|=2048);var B=0,E=0;w&&(B|=16),
i==="UNIX"?(E=798,B|=gg(l.unixPermissions,w)):(E=20,B|=mg(l.dosPermissions,w)),x=N.getUTCHours(),x=x<<6,x=x|N.getUTCMinutes(),x=x<<5,x=x|N.getUTCSeconds()/2,p=N.
getUTCFullYear()-1980,p=p<<4,p=p|N.getUTCMonth()+1,p=p<<5,p=p|N.getUTCDate(),u&&(v=H(1,1)+H(nf(n),4)+s,m+="up"+H(v.length,2)+v),g&&(y=H(1,1)+H(nf(d),4)+h,m+="uc"+
H(y.length,2)+y);var _="";_+=`
\0`,_+=H(S,2),_+=A.magic,_+=H(x,2),_+=H(p,2),_+=H(C.crc32,4),_+=H(C.compressedSize,4),_+=H(C.uncompressedSize,4),_+=H(n.length,2),_+=H(m.length,2);var G=Di.LOCAL_FILE_HEADER+
_+n+m,ee=Di.CENTRAL_FILE_HEADER+H(E,2)+_+H(d.length,2)+"\0\0\0\0"+H(B,4)+H(a,4)+n+m+d;return{fileRecord:G,dirRecord:ee}},vg=function(e,t,r,a,i){var o="",l=yr.transformTo(
"string",i(a));return o=Di.CENTRAL_DIRECTORY_END+"\0\0\0\0"+H(e,2)+H(e,2)+H(t,4)+H(r,4)+H(l.length,2)+l,o},xg=function(e){var t="";return t=Di.DATA_DESCRIPTOR+H(
e.crc32,4)+H(e.compressedSize,4)+H(e.uncompressedSize,4),t};function Ue(e,t,r,a){br.call(this,"ZipFileWorker"),this.bytesWritten=0,this.zipComment=t,this.zipPlatform=
r,this.encodeFileName=a,this.streamFiles=e,this.accumulate=!1,this.contentBuffer=[],this.dirRecords=[],this.currentSourceOffset=0,this.entriesCount=0,this.currentFile=
null,this._sources=[]}yr.inherits(Ue,br);Ue.prototype.push=function(e){var t=e.meta.percent||0,r=this.entriesCount,a=this._sources.length;this.accumulate?this.contentBuffer.
push(e):(this.bytesWritten+=e.data.length,br.prototype.push.call(this,{data:e.data,meta:{currentFile:this.currentFile,percent:r?(t+100*(r-a-1))/r:100}}))};Ue.prototype.
openedSource=function(e){this.currentSourceOffset=this.bytesWritten,this.currentFile=e.file.name;var t=this.streamFiles&&!e.file.dir;if(t){var r=of(e,t,!1,this.
currentSourceOffset,this.zipPlatform,this.encodeFileName);this.push({data:r.fileRecord,meta:{percent:0}})}else this.accumulate=!0};Ue.prototype.closedSource=function(e){
this.accumulate=!1;var t=this.streamFiles&&!e.file.dir,r=of(e,t,!0,this.currentSourceOffset,this.zipPlatform,this.encodeFileName);if(this.dirRecords.push(r.dirRecord),
t)this.push({data:xg(e),meta:{percent:100}});else for(this.push({data:r.fileRecord,meta:{percent:0}});this.contentBuffer.length;)this.push(this.contentBuffer.shift());
this.currentFile=null};Ue.prototype.flush=function(){for(var e=this.bytesWritten,t=0;t<this.dirRecords.length;t++)this.push({data:this.dirRecords[t],meta:{percent:100}});
var r=this.bytesWritten-e,a=vg(this.dirRecords.length,r,e,this.zipComment,this.encodeFileName);this.push({data:a,meta:{percent:100}})};Ue.prototype.prepareNextSource=
function(){this.previous=this._sources.shift(),this.openedSource(this.previous.streamInfo),this.isPaused?this.previous.pause():this.previous.resume()};Ue.prototype.
registerPrevious=function(e){this._sources.push(e);var t=this;return e.on("data",function(r){t.processChunk(r)}),e.on("end",function(){t.closedSource(t.previous.
streamInfo),t._sources.length?t.prepareNextSource():t.end()}),e.on("error",function(r){t.error(r)}),this};Ue.prototype.resume=function(){if(!br.prototype.resume.
call(this))return!1;if(!this.previous&&this._sources.length)return this.prepareNextSource(),!0;if(!this.previous&&!this._sources.length&&!this.generatedError)return this.
end(),!0};Ue.prototype.error=function(e){var t=this._sources;if(!br.prototype.error.call(this,e))return!1;for(var r=0;r<t.length;r++)try{t[r].error(e)}catch{}return!0};
Ue.prototype.lock=function(){br.prototype.lock.call(this);for(var e=this._sources,t=0;t<e.length;t++)e[t].lock()};sf.exports=Ue});var cf=L(Af=>{"use strict";var wg=To(),yg=lf(),bg=function(e,t){var r=e||t,a=wg[r];if(!a)throw new Error(r+" is not a valid compression method !");return a};Af.
generateWorker=function(e,t,r){var a=new yg(t.streamFiles,r,t.platform,t.encodeFileName),i=0;try{e.forEach(function(o,l){i++;var A=bg(l.options.compression,t.compression),
c=l.options.compressionOptions||t.compressionOptions||{},n=l.dir,s=l.date;l._compressWorker(A,c).withStreamInfo("file",{name:o,dir:n,date:s,comment:l.comment||"",
unixPermissions:l.unixPermissions,dosPermissions:l.dosPermissions}).pipe(a)}),a.entriesCount=i}catch(o){a.error(o)}return a}});var df=L((Mw,ff)=>{"use strict";var Cg=$(),Bi=Le();function Ca(e,t){Bi.call(this,"Nodejs stream input adapter for "+e),this._upstreamEnded=!1,this._bindStream(t)}
Cg.inherits(Ca,Bi);Ca.prototype._bindStream=function(e){var t=this;this._stream=e,e.pause(),e.on("data",function(r){t.push({data:r,meta:{percent:0}})}).on("erro\
r",function(r){t.isPaused?this.generatedError=r:t.error(r)}).on("end",function(){t.isPaused?t._upstreamEnded=!0:t.end()})};Ca.prototype.pause=function(){return Bi.
prototype.pause.call(this)?(this._stream.pause(),!0):!1};Ca.prototype.resume=function(){return Bi.prototype.resume.call(this)?(this._upstreamEnded?this.end():this.
_stream.resume(),!0):!1};ff.exports=Ca});var bf=L((Iw,yf)=>{"use strict";var _g=Ar(),_a=$(),gf=Le(),Lg=In(),mf=zn(),hf=oi(),Dg=hA(),Bg=cf(),uf=$r(),Eg=df(),vf=function(e,t,r){var a=_a.getTypeOf(t),i,o=_a.
extend(r||{},mf);o.date=o.date||new Date,o.compression!==null&&(o.compression=o.compression.toUpperCase()),typeof o.unixPermissions=="string"&&(o.unixPermissions=
parseInt(o.unixPermissions,8)),o.unixPermissions&&o.unixPermissions&16384&&(o.dir=!0),o.dosPermissions&&o.dosPermissions&16&&(o.dir=!0),o.dir&&(e=xf(e)),o.createFolders&&
(i=Ng(e))&&wf.call(this,i,!0);var l=a==="string"&&o.binary===!1&&o.base64===!1;(!r||typeof r.binary>"u")&&(o.binary=!l);var A=t instanceof hf&&t.uncompressedSize===
0;(A||o.dir||!t||t.length===0)&&(o.base64=!1,o.binary=!0,t="",o.compression="STORE",a="string");var c=null;t instanceof hf||t instanceof gf?c=t:uf.isNode&&uf.isStream(
t)?c=new Eg(e,t):c=_a.prepareContent(e,t,o.binary,o.optimizedBinaryString,o.base64);var n=new Dg(e,c,o);this.files[e]=n},Ng=function(e){e.slice(-1)==="/"&&(e=e.
substring(0,e.length-1));var t=e.lastIndexOf("/");return t>0?e.substring(0,t):""},xf=function(e){return e.slice(-1)!=="/"&&(e+="/"),e},wf=function(e,t){return t=
typeof t<"u"?t:mf.createFolders,e=xf(e),this.files[e]||vf.call(this,e,null,{dir:!0,createFolders:t}),this.files[e]};function pf(e){return Object.prototype.toString.
call(e)==="[object RegExp]"}var Sg={load:function(){throw new Error("This method has been removed in JSZip 3.0, please check the upgrade guide.")},forEach:function(e){
var t,r,a;for(t in this.files)a=this.files[t],r=t.slice(this.root.length,t.length),r&&t.slice(0,this.root.length)===this.root&&e(r,a)},filter:function(e){var t=[];
return this.forEach(function(r,a){e(r,a)&&t.push(a)}),t},file:function(e,t,r){if(arguments.length===1)if(pf(e)){var a=e;return this.filter(function(o,l){return!l.
dir&&a.test(o)})}else{var i=this.files[this.root+e];return i&&!i.dir?i:null}else e=this.root+e,vf.call(this,e,t,r);return this},folder:function(e){if(!e)return this;
if(pf(e))return this.filter(function(i,o){return o.dir&&e.test(i)});var t=this.root+e,r=wf.call(this,t),a=this.clone();return a.root=r.name,a},remove:function(e){
e=this.root+e;var t=this.files[e];if(t||(e.slice(-1)!=="/"&&(e+="/"),t=this.files[e]),t&&!t.dir)delete this.files[e];else for(var r=this.filter(function(i,o){return o.
name.slice(0,e.length)===e}),a=0;a<r.length;a++)delete this.files[r[a].name];return this},generate:function(){throw new Error("This method has been removed in J\
SZip 3.0, please check the upgrade guide.")},generateInternalStream:function(e){var t,r={};try{if(r=_a.extend(e||{},{streamFiles:!1,compression:"STORE",compressionOptions:null,
type:"",platform:"DOS",comment:null,mimeType:"application/zip",encodeFileName:_g.utf8encode}),r.type=r.type.toLowerCase(),r.compression=r.compression.toUpperCase(),
r.type==="binarystring"&&(r.type="string"),!r.type)throw new Error("No output type specified.");_a.checkSupport(r.type),(r.platform==="darwin"||r.platform==="fr\
eebsd"||r.platform==="linux"||r.platform==="sunos")&&(r.platform="UNIX"),r.platform==="win32"&&(r.platform="DOS");var a=r.comment||this.comment||"";t=Bg.generateWorker(
this,r,a)}catch(i){t=new gf("error"),t.error(i)}return new Lg(t,r.type||"string",r.mimeType)},generateAsync:function(e,t){return this.generateInternalStream(e).
accumulate(t)},generateNodeStream:function(e,t){return e=e||{},e.type||(e.type="nodebuffer"),this.generateInternalStream(e).toNodejsStream(t)}};yf.exports=Sg});var ko=L((zw,_f)=>{"use strict";var Tg=$();function Cf(e){this.data=e,this.length=e.length,this.index=0,this.zero=0}Cf.prototype={checkOffset:function(e){this.checkIndex(
this.index+e)},checkIndex:function(e){if(this.length<this.zero+e||e<0)throw new Error("End of data reached (data length = "+this.length+", asked index = "+e+").\
 Corrupted zip ?")},setIndex:function(e){this.checkIndex(e),this.index=e},skip:function(e){this.setIndex(this.index+e)},byteAt:function(){},readInt:function(e){
var t=0,r;for(this.checkOffset(e),r=this.index+e-1;r>=this.index;r--)t=(t<<8)+this.byteAt(r);return this.index+=e,t},readString:function(e){return Tg.transformTo(
"string",this.readData(e))},readData:function(){},lastIndexOfSignature:function(){},readAndCheckSignature:function(){},readDate:function(){var e=this.readInt(4);
return new Date(Date.UTC((e>>25&127)+1980,(e>>21&15)-1,e>>16&31,e>>11&31,e>>5&63,(e&31)<<1))}};_f.exports=Cf});var Po=L((Uw,Df)=>{"use strict";var Lf=ko(),Fg=$();function Cr(e){Lf.call(this,e);for(var t=0;t<this.data.length;t++)e[t]=e[t]&255}Fg.inherits(Cr,Lf);Cr.prototype.
byteAt=function(e){return this.data[this.zero+e]};Cr.prototype.lastIndexOfSignature=function(e){for(var t=e.charCodeAt(0),r=e.charCodeAt(1),a=e.charCodeAt(2),i=e.
charCodeAt(3),o=this.length-4;o>=0;--o)if(this.data[o]===t&&this.data[o+1]===r&&this.data[o+2]===a&&this.data[o+3]===i)return o-this.zero;return-1};Cr.prototype.
readAndCheckSignature=function(e){var t=e.charCodeAt(0),r=e.charCodeAt(1),a=e.charCodeAt(2),i=e.charCodeAt(3),o=this.readData(4);return t===o[0]&&r===o[1]&&a===
o[2]&&i===o[3]};Cr.prototype.readData=function(e){if(this.checkOffset(e),e===0)return[];var t=this.data.slice(this.zero+this.index,this.zero+this.index+e);return this.
index+=e,t};Df.exports=Cr});var Nf=L((Ow,Ef)=>{"use strict";var Bf=ko(),Rg=$();function _r(e){Bf.call(this,e)}Rg.inherits(_r,Bf);_r.prototype.byteAt=function(e){return this.data.charCodeAt(
this.zero+e)};_r.prototype.lastIndexOfSignature=function(e){return this.data.lastIndexOf(e)-this.zero};_r.prototype.readAndCheckSignature=function(e){var t=this.
readData(4);return e===t};_r.prototype.readData=function(e){this.checkOffset(e);var t=this.data.slice(this.zero+this.index,this.zero+this.index+e);return this.index+=
e,t};Ef.exports=_r});var Io=L((Xw,Tf)=>{"use strict";var Sf=Po(),kg=$();function Mo(e){Sf.call(this,e)}kg.inherits(Mo,Sf);Mo.prototype.readData=function(e){if(this.checkOffset(e),e===
0)return new Uint8Array(0);var t=this.data.subarray(this.zero+this.index,this.zero+this.index+e);return this.index+=e,t};Tf.exports=Mo});var kf=L((Ww,Rf)=>{"use strict";var Ff=Io(),Pg=$();function zo(e){Ff.call(this,e)}Pg.inherits(zo,Ff);zo.prototype.readData=function(e){this.checkOffset(e);var t=this.
data.slice(this.zero+this.index,this.zero+this.index+e);return this.index+=e,t};Rf.exports=zo});var Uo=L((qw,Mf)=>{"use strict";var Ei=$(),Pf=at(),Mg=Po(),Ig=Nf(),zg=kf(),Ug=Io();Mf.exports=function(e){var t=Ei.getTypeOf(e);return Ei.checkSupport(t),t==="s\
tring"&&!Pf.uint8array?new Ig(e):t==="nodebuffer"?new zg(e):Pf.uint8array?new Ug(Ei.transformTo("uint8array",e)):new Mg(Ei.transformTo("array",e))}});var Of=L((Gw,Uf)=>{"use strict";var Oo=Uo(),Ct=$(),Og=oi(),If=ni(),Ni=Ar(),Si=To(),Xg=at(),Wg=0,qg=3,Gg=function(e){for(var t in Si)if(Object.prototype.hasOwnProperty.
call(Si,t)&&Si[t].magic===e)return Si[t];return null};function zf(e,t){this.options=e,this.loadOptions=t}zf.prototype={isEncrypted:function(){return(this.bitFlag&
1)===1},useUTF8:function(){return(this.bitFlag&2048)===2048},readLocalPart:function(e){var t,r;if(e.skip(22),this.fileNameLength=e.readInt(2),r=e.readInt(2),this.
fileName=e.readData(this.fileNameLength),e.skip(r),this.compressedSize===-1||this.uncompressedSize===-1)throw new Error("Bug or corrupted zip : didn't get enoug\
h information from the central directory (compressedSize === -1 || uncompressedSize === -1)");if(t=Gg(this.compressionMethod),t===null)throw new Error("Corrupte\
d zip : compression "+Ct.pretty(this.compressionMethod)+" unknown (inner file : "+Ct.transformTo("string",this.fileName)+")");this.decompressed=new Og(this.compressedSize,
this.uncompressedSize,this.crc32,t,e.readData(this.compressedSize))},readCentralPart:function(e){this.versionMadeBy=e.readInt(2),e.skip(2),this.bitFlag=e.readInt(
2),this.compressionMethod=e.readString(2),this.date=e.readDate(),this.crc32=e.readInt(4),this.compressedSize=e.readInt(4),this.uncompressedSize=e.readInt(4);var t=e.
readInt(2);if(this.extraFieldsLength=e.readInt(2),this.fileCommentLength=e.readInt(2),this.diskNumberStart=e.readInt(2),this.internalFileAttributes=e.readInt(2),
this.externalFileAttributes=e.readInt(4),this.localHeaderOffset=e.readInt(4),this.isEncrypted())throw new Error("Encrypted zip are not supported");e.skip(t),this.
readExtraFields(e),this.parseZIP64ExtraField(e),this.fileComment=e.readData(this.fileCommentLength)},processAttributes:function(){this.unixPermissions=null,this.
dosPermissions=null;var e=this.versionMadeBy>>8;this.dir=!!(this.externalFileAttributes&16),e===Wg&&(this.dosPermissions=this.externalFileAttributes&63),e===qg&&
(this.unixPermissions=this.externalFileAttributes>>16&65535),!this.dir&&this.fileNameStr.slice(-1)==="/"&&(this.dir=!0)},parseZIP64ExtraField:function(){if(this.
extraFields[1]){var e=Oo(this.extraFields[1].value);this.uncompressedSize===Ct.MAX_VALUE_32BITS&&(this.uncompressedSize=e.readInt(8)),this.compressedSize===Ct.MAX_VALUE_32BITS&&
(this.compressedSize=e.readInt(8)),this.localHeaderOffset===Ct.MAX_VALUE_32BITS&&(this.localHeaderOffset=e.readInt(8)),this.diskNumberStart===Ct.MAX_VALUE_32BITS&&
(this.diskNumberStart=e.readInt(4))}},readExtraFields:function(e){var t=e.index+this.extraFieldsLength,r,a,i;for(this.extraFields||(this.extraFields={});e.index+
4<t;)r=e.readInt(2),a=e.readInt(2),i=e.readData(a),this.extraFields[r]={id:r,length:a,value:i};e.setIndex(t)},handleUTF8:function(){var e=Xg.uint8array?"uint8ar\
ray":"array";if(this.useUTF8())this.fileNameStr=Ni.utf8decode(this.fileName),this.fileCommentStr=Ni.utf8decode(this.fileComment);else{var t=this.findExtraFieldUnicodePath();
if(t!==null)this.fileNameStr=t;else{var r=Ct.transformTo(e,this.fileName);this.fileNameStr=this.loadOptions.decodeFileName(r)}var a=this.findExtraFieldUnicodeComment();
if(a!==null)this.fileCommentStr=a;else{var i=Ct.transformTo(e,this.fileComment);this.fileCommentStr=this.loadOptions.decodeFileName(i)}}},findExtraFieldUnicodePath:function(){
var e=this.extraFields[28789];if(e){var t=Oo(e.value);return t.readInt(1)!==1||If(this.fileName)!==t.readInt(4)?null:Ni.utf8decode(t.readData(e.length-5))}return null},
findExtraFieldUnicodeComment:function(){var e=this.extraFields[25461];if(e){var t=Oo(e.value);return t.readInt(1)!==1||If(this.fileComment)!==t.readInt(4)?null:
Ni.utf8decode(t.readData(e.length-5))}return null}};Uf.exports=zf});var qf=L((Qw,Wf)=>{"use strict";var Qg=Uo(),At=$(),Oe=Fo(),Vg=Of(),Hg=at();function Xf(e){this.files=[],this.loadOptions=e}Xf.prototype={checkSignature:function(e){
if(!this.reader.readAndCheckSignature(e)){this.reader.index-=4;var t=this.reader.readString(4);throw new Error("Corrupted zip or bug: unexpected signature ("+At.
pretty(t)+", expected "+At.pretty(e)+")")}},isSignature:function(e,t){var r=this.reader.index;this.reader.setIndex(e);var a=this.reader.readString(4),i=a===t;return this.
reader.setIndex(r),i},readBlockEndOfCentral:function(){this.diskNumber=this.reader.readInt(2),this.diskWithCentralDirStart=this.reader.readInt(2),this.centralDirRecordsOnThisDisk=
this.reader.readInt(2),this.centralDirRecords=this.reader.readInt(2),this.centralDirSize=this.reader.readInt(4),this.centralDirOffset=this.reader.readInt(4),this.
zipCommentLength=this.reader.readInt(2);var e=this.reader.readData(this.zipCommentLength),t=Hg.uint8array?"uint8array":"array",r=At.transformTo(t,e);this.zipComment=
this.loadOptions.decodeFileName(r)},readBlockZip64EndOfCentral:function(){this.zip64EndOfCentralSize=this.reader.readInt(8),this.reader.skip(4),this.diskNumber=
this.reader.readInt(4),this.diskWithCentralDirStart=this.reader.readInt(4),this.centralDirRecordsOnThisDisk=this.reader.readInt(8),this.centralDirRecords=this.reader.
readInt(8),this.centralDirSize=this.reader.readInt(8),this.centralDirOffset=this.reader.readInt(8),this.zip64ExtensibleData={};for(var e=this.zip64EndOfCentralSize-
44,t=0,r,a,i;t<e;)r=this.reader.readInt(2),a=this.reader.readInt(4),i=this.reader.readData(a),this.zip64ExtensibleData[r]={id:r,length:a,value:i}},readBlockZip64EndOfCentralLocator:function(){
if(this.diskWithZip64CentralDirStart=this.reader.readInt(4),this.relativeOffsetEndOfZip64CentralDir=this.reader.readInt(8),this.disksCount=this.reader.readInt(4),
this.disksCount>1)throw new Error("Multi-volumes zip are not supported")},readLocalFiles:function(){var e,t;for(e=0;e<this.files.length;e++)t=this.files[e],this.
reader.setIndex(t.localHeaderOffset),this.checkSignature(Oe.LOCAL_FILE_HEADER),t.readLocalPart(this.reader),t.handleUTF8(),t.processAttributes()},readCentralDir:function(){
var e;for(this.reader.setIndex(this.centralDirOffset);this.reader.readAndCheckSignature(Oe.CENTRAL_FILE_HEADER);)e=new Vg({zip64:this.zip64},this.loadOptions),e.
readCentralPart(this.reader),this.files.push(e);if(this.centralDirRecords!==this.files.length&&this.centralDirRecords!==0&&this.files.length===0)throw new Error(
"Corrupted zip or bug: expected "+this.centralDirRecords+" records in central dir, got "+this.files.length)},readEndOfCentral:function(){var e=this.reader.lastIndexOfSignature(
Oe.CENTRAL_DIRECTORY_END);if(e<0){var t=!this.isSignature(0,Oe.LOCAL_FILE_HEADER);throw t?new Error("Can't find end of central directory : is this a zip file ? \
If it is, see https://stuk.github.io/jszip/documentation/howto/read_zip.html"):new Error("Corrupted zip: can't find end of central directory")}this.reader.setIndex(
e);var r=e;if(this.checkSignature(Oe.CENTRAL_DIRECTORY_END),this.readBlockEndOfCentral(),this.diskNumber===At.MAX_VALUE_16BITS||this.diskWithCentralDirStart===At.
MAX_VALUE_16BITS||this.centralDirRecordsOnThisDisk===At.MAX_VALUE_16BITS||this.centralDirRecords===At.MAX_VALUE_16BITS||this.centralDirSize===At.MAX_VALUE_32BITS||
this.centralDirOffset===At.MAX_VALUE_32BITS){if(this.zip64=!0,e=this.reader.lastIndexOfSignature(Oe.ZIP64_CENTRAL_DIRECTORY_LOCATOR),e<0)throw new Error("Corrup\
ted zip: can't find the ZIP64 end of central directory locator");if(this.reader.setIndex(e),this.checkSignature(Oe.ZIP64_CENTRAL_DIRECTORY_LOCATOR),this.readBlockZip64EndOfCentralLocator(),
!this.isSignature(this.relativeOffsetEndOfZip64CentralDir,Oe.ZIP64_CENTRAL_DIRECTORY_END)&&(this.relativeOffsetEndOfZip64CentralDir=this.reader.lastIndexOfSignature(
Oe.ZIP64_CENTRAL_DIRECTORY_END),this.relativeOffsetEndOfZip64CentralDir<0))throw new Error("Corrupted zip: can't find the ZIP64 end of central directory");this.
reader.setIndex(this.relativeOffsetEndOfZip64CentralDir),this.checkSignature(Oe.ZIP64_CENTRAL_DIRECTORY_END),this.readBlockZip64EndOfCentral()}var a=this.centralDirOffset+
this.centralDirSize;this.zip64&&(a+=20,a+=12+this.zip64EndOfCentralSize);var i=r-a;if(i>0)this.isSignature(r,Oe.CENTRAL_FILE_HEADER)||(this.reader.zero=i);else if(i<
0)throw new Error("Corrupted zip: missing "+Math.abs(i)+" bytes.")},prepareReader:function(e){this.reader=Qg(e)},load:function(e){this.prepareReader(e),this.readEndOfCentral(),
this.readCentralDir(),this.readLocalFiles()}};Wf.exports=Xf});var Vf=L((Vw,Qf)=>{"use strict";var Xo=$(),Ti=or(),Yg=Ar(),Zg=qf(),Jg=Xn(),Gf=$r();function Kg(e){return new Ti.Promise(function(t,r){var a=e.decompressed.getContentWorker().
pipe(new Jg);a.on("error",function(i){r(i)}).on("end",function(){a.streamInfo.crc32!==e.decompressed.crc32?r(new Error("Corrupted zip : CRC32 mismatch")):t()}).
resume()})}Qf.exports=function(e,t){var r=this;return t=Xo.extend(t||{},{base64:!1,checkCRC32:!1,optimizedBinaryString:!1,createFolders:!1,decodeFileName:Yg.utf8decode}),
Gf.isNode&&Gf.isStream(e)?Ti.Promise.reject(new Error("JSZip can't accept a stream when loading a zip file.")):Xo.prepareContent("the loaded zip file",e,!0,t.optimizedBinaryString,
t.base64).then(function(a){var i=new Zg(t);return i.load(a),i}).then(function(i){var o=[Ti.Promise.resolve(i)],l=i.files;if(t.checkCRC32)for(var A=0;A<l.length;A++)
o.push(Kg(l[A]));return Ti.Promise.all(o)}).then(function(i){for(var o=i.shift(),l=o.files,A=0;A<l.length;A++){var c=l[A],n=c.fileNameStr,s=Xo.resolve(c.fileNameStr);
r.file(s,c.decompressed,{binary:!0,optimizedBinaryString:!0,date:c.date,dir:c.dir,comment:c.fileCommentStr.length?c.fileCommentStr:null,unixPermissions:c.unixPermissions,
dosPermissions:c.dosPermissions,createFolders:t.createFolders}),c.dir||(r.file(s).unsafeOriginalName=n)}return o.zipComment.length&&(r.comment=o.zipComment),r})}});var Wo=L((Hw,Hf)=>{"use strict";function ke(){if(!(this instanceof ke))return new ke;if(arguments.length)throw new Error("The constructor with parameters has be\
en removed in JSZip 3.0, please check the upgrade guide.");this.files=Object.create(null),this.comment=null,this.root="",this.clone=function(){var e=new ke;for(var t in this)
typeof this[t]!="function"&&(e[t]=this[t]);return e}}ke.prototype=bf();ke.prototype.loadAsync=Vf();ke.support=at();ke.defaults=zn();ke.version="3.10.1";ke.loadAsync=
function(e,t){return new ke().loadAsync(e,t)};ke.external=or();Hf.exports=ke});var fd=L(Z=>{"use strict";Object.defineProperty(Z,"__esModule",{value:!0});Z.CHAR=`	
\r -\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}`;Z.S=` 	\r
`;Z.NAME_START_CHAR=":A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
Z.NAME_CHAR="-"+Z.NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";Z.CHAR_RE=new RegExp("^["+Z.CHAR+"]$","u");Z.S_RE=new RegExp("^["+Z.S+"]+$","u");Z.NAME_START_CHAR_RE=
new RegExp("^["+Z.NAME_START_CHAR+"]$","u");Z.NAME_CHAR_RE=new RegExp("^["+Z.NAME_CHAR+"]$","u");Z.NAME_RE=new RegExp("^["+Z.NAME_START_CHAR+"]["+Z.NAME_CHAR+"]\
*$","u");Z.NMTOKEN_RE=new RegExp("^["+Z.NAME_CHAR+"]+$","u");var As=9,cs=10,fs=13,ds=32;Z.S_LIST=[ds,cs,fs,As];function Ym(e){return e>=ds&&e<=55295||e===cs||e===
fs||e===As||e>=57344&&e<=65533||e>=65536&&e<=1114111}Z.isChar=Ym;function Zm(e){return e===ds||e===cs||e===fs||e===As}Z.isS=Zm;function cd(e){return e>=65&&e<=90||
e>=97&&e<=122||e===58||e===95||e===8204||e===8205||e>=192&&e<=214||e>=216&&e<=246||e>=248&&e<=767||e>=880&&e<=893||e>=895&&e<=8191||e>=8304&&e<=8591||e>=11264&&
e<=12271||e>=12289&&e<=55295||e>=63744&&e<=64975||e>=65008&&e<=65533||e>=65536&&e<=983039}Z.isNameStartChar=cd;function Jm(e){return cd(e)||e>=48&&e<=57||e===45||
e===46||e===183||e>=768&&e<=879||e>=8255&&e<=8256}Z.isNameChar=Jm});var md=L(Q=>{"use strict";Object.defineProperty(Q,"__esModule",{value:!0});Q.CHAR="-\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}";Q.RESTRICTED_CHAR="-\b\v\f-\x7F-\x84\x86-\x9F";
Q.S=` 	\r
`;Q.NAME_START_CHAR=":A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
Q.NAME_CHAR="-"+Q.NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";Q.CHAR_RE=new RegExp("^["+Q.CHAR+"]$","u");Q.RESTRICTED_CHAR_RE=new RegExp("^["+Q.RESTRICTED_CHAR+
"]$","u");Q.S_RE=new RegExp("^["+Q.S+"]+$","u");Q.NAME_START_CHAR_RE=new RegExp("^["+Q.NAME_START_CHAR+"]$","u");Q.NAME_CHAR_RE=new RegExp("^["+Q.NAME_CHAR+"]$",
"u");Q.NAME_RE=new RegExp("^["+Q.NAME_START_CHAR+"]["+Q.NAME_CHAR+"]*$","u");Q.NMTOKEN_RE=new RegExp("^["+Q.NAME_CHAR+"]+$","u");var dd=9,hd=10,ud=13,pd=32;Q.S_LIST=
[pd,hd,ud,dd];function Km(e){return e>=1&&e<=55295||e>=57344&&e<=65533||e>=65536&&e<=1114111}Q.isChar=Km;function jm(e){return e>=1&&e<=8||e===11||e===12||e>=14&&
e<=31||e>=127&&e<=132||e>=134&&e<=159}Q.isRestrictedChar=jm;function $m(e){return e===9||e===10||e===13||e>31&&e<127||e===133||e>159&&e<=55295||e>=57344&&e<=65533||
e>=65536&&e<=1114111}Q.isCharAndNotRestricted=$m;function ev(e){return e===pd||e===hd||e===ud||e===dd}Q.isS=ev;function gd(e){return e>=65&&e<=90||e>=97&&e<=122||
e===58||e===95||e===8204||e===8205||e>=192&&e<=214||e>=216&&e<=246||e>=248&&e<=767||e>=880&&e<=893||e>=895&&e<=8191||e>=8304&&e<=8591||e>=11264&&e<=12271||e>=12289&&
e<=55295||e>=63744&&e<=64975||e>=65008&&e<=65533||e>=65536&&e<=983039}Q.isNameStartChar=gd;function tv(e){return gd(e)||e>=48&&e<=57||e===45||e===46||e===183||e>=
768&&e<=879||e>=8255&&e<=8256}Q.isNameChar=tv});var xd=L(be=>{"use strict";Object.defineProperty(be,"__esModule",{value:!0});be.NC_NAME_START_CHAR="A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C-\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
be.NC_NAME_CHAR="-"+be.NC_NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";be.NC_NAME_START_CHAR_RE=new RegExp("^["+be.NC_NAME_START_CHAR+"]$","u");be.NC_NAME_CHAR_RE=
new RegExp("^["+be.NC_NAME_CHAR+"]$","u");be.NC_NAME_RE=new RegExp("^["+be.NC_NAME_START_CHAR+"]["+be.NC_NAME_CHAR+"]*$","u");function vd(e){return e>=65&&e<=90||
e===95||e>=97&&e<=122||e>=192&&e<=214||e>=216&&e<=246||e>=248&&e<=767||e>=880&&e<=893||e>=895&&e<=8191||e>=8204&&e<=8205||e>=8304&&e<=8591||e>=11264&&e<=12271||
e>=12289&&e<=55295||e>=63744&&e<=64975||e>=65008&&e<=65533||e>=65536&&e<=983039}be.isNCNameStartChar=vd;function rv(e){return vd(e)||e===45||e===46||e>=48&&e<=57||
e===183||e>=768&&e<=879||e>=8255&&e<=8256}be.isNCNameChar=rv});var Ud=L(Ir=>{"use strict";Object.defineProperty(Ir,"__esModule",{value:!0});Ir.SaxesParser=Ir.EVENTS=void 0;var zr=fd(),av=md(),Ds=xd(),Ce=zr.isS,iv=zr.isChar,
Ta=zr.isNameStartChar,wd=zr.isNameChar,kd=zr.S_LIST,nv=zr.NAME_RE,ov=av.isChar,sv=Ds.isNCNameStartChar,lv=Ds.isNCNameChar,Av=Ds.NC_NAME_RE,Qi="http://www.w3.org\
/XML/1998/namespace",Mr="http://www.w3.org/2000/xmlns/",cv={__proto__:null,xml:Qi,xmlns:Mr},fv={__proto__:null,amp:"&",gt:">",lt:"<",quot:'"',apos:"'"},K=-1,Je=-2,
yd=0,dv=1,hs=2,hv=3,Rr=4,uv=5,pv=6,gv=7,us=8,mv=9,vv=10,xv=11,wv=12,xe=13,Oi=14,ps=15,yv=16,gs=17,bv=18,Cv=19,ms=20,_v=21,Lv=22,Dv=23,bd=24,vs=25,Xi=26,Cd=27,Bv=28,
Ev=29,_d=30,Nv=31,Sv=32,Vt=33,Tv=34,xs=35,Fa=36,ws=37,Fv=38,Ld=39,Dd=40,Rv=41,Bd=42,kv=43,Pv=44,ys=9,Xe=10,bs=13,Ed=32,Nd=33,Pd=34,Ra=38,Md=39,Wi=45,qi=47,Mv=59,
Dt=60,kr=61,se=62,he=63,Id=91,Pr=93,Sd=133,Td=8232,Gi=e=>e===Pd||e===Md,zd=[Pd,Md],Iv=[...zd,Id,se],zv=[...zd,Dt,Pr],Uv=[kr,he,...kd],Ov=[...kd,se,Ra,Dt];function _s(e,t,r){
switch(t){case"xml":r!==Qi&&e.fail(`xml prefix must be bound to ${Qi}.`);break;case"xmlns":r!==Mr&&e.fail(`xmlns prefix must be bound to ${Mr}.`);break;default:}
switch(r){case Mr:e.fail(t===""?`the default namespace may not be set to ${r}.`:`may not assign a prefix (even "xmlns") to the URI ${Mr}.`);break;case Qi:switch(t){case"\
xml":break;case"":e.fail(`the default namespace may not be set to ${r}.`);break;default:e.fail("may not assign the xml namespace to another prefix.")}break;default:}}
function Xv(e,t){for(let r of Object.keys(t))_s(e,r,t[r])}var Wv=e=>Av.test(e),qv=e=>nv.test(e),Ht=0,Fd=1,Cs=2;Ir.EVENTS=["xmldecl","text","processinginstructio\
n","doctype","comment","opentagstart","attribute","opentag","closetag","cdata","error","end","ready"];var Rd={xmldecl:"xmldeclHandler",text:"textHandler",processinginstruction:"\
piHandler",doctype:"doctypeHandler",comment:"commentHandler",opentagstart:"openTagStartHandler",attribute:"attributeHandler",opentag:"openTagHandler",closetag:"\
closeTagHandler",cdata:"cdataHandler",error:"errorHandler",end:"endHandler",ready:"readyHandler"},Ls=class{constructor(t){this.opt=t??{},this.fragmentOpt=!!this.
opt.fragment;let r=this.xmlnsOpt=!!this.opt.xmlns;if(this.trackPosition=this.opt.position!==!1,this.fileName=this.opt.fileName,r){this.nameStartCheck=sv,this.nameCheck=
lv,this.isName=Wv,this.processAttribs=this.processAttribsNS,this.pushAttrib=this.pushAttribNS,this.ns=Object.assign({__proto__:null},cv);let a=this.opt.additionalNamespaces;
a!=null&&(Xv(this,a),Object.assign(this.ns,a))}else this.nameStartCheck=Ta,this.nameCheck=wd,this.isName=qv,this.processAttribs=this.processAttribsPlain,this.pushAttrib=
this.pushAttribPlain;this.stateTable=[this.sBegin,this.sBeginWhitespace,this.sDoctype,this.sDoctypeQuote,this.sDTD,this.sDTDQuoted,this.sDTDOpenWaka,this.sDTDOpenWakaBang,
this.sDTDComment,this.sDTDCommentEnding,this.sDTDCommentEnded,this.sDTDPI,this.sDTDPIEnding,this.sText,this.sEntity,this.sOpenWaka,this.sOpenWakaBang,this.sComment,
this.sCommentEnding,this.sCommentEnded,this.sCData,this.sCDataEnding,this.sCDataEnding2,this.sPIFirstChar,this.sPIRest,this.sPIBody,this.sPIEnding,this.sXMLDeclNameStart,
this.sXMLDeclName,this.sXMLDeclEq,this.sXMLDeclValueStart,this.sXMLDeclValue,this.sXMLDeclSeparator,this.sXMLDeclEnding,this.sOpenTag,this.sOpenTagSlash,this.sAttrib,
this.sAttribName,this.sAttribNameSawWhite,this.sAttribValue,this.sAttribValueQuoted,this.sAttribValueClosed,this.sAttribValueUnquoted,this.sCloseTag,this.sCloseTagSawWhite],
this._init()}get closed(){return this._closed}_init(){var t;this.openWakaBang="",this.text="",this.name="",this.piTarget="",this.entity="",this.q=null,this.tags=
[],this.tag=null,this.topNS=null,this.chunk="",this.chunkPosition=0,this.i=0,this.prevI=0,this.carriedFromPrevious=void 0,this.forbiddenState=Ht,this.attribList=
[];let{fragmentOpt:r}=this;this.state=r?xe:yd,this.reportedTextBeforeRoot=this.reportedTextAfterRoot=this.closedRoot=this.sawRoot=r,this.xmlDeclPossible=!r,this.
xmlDeclExpects=["version"],this.entityReturnState=void 0;let{defaultXMLVersion:a}=this.opt;if(a===void 0){if(this.opt.forceXMLVersion===!0)throw new Error("forc\
eXMLVersion set but defaultXMLVersion is not set");a="1.0"}this.setXMLVersion(a),this.positionAtNewLine=0,this.doctype=!1,this._closed=!1,this.xmlDecl={version:void 0,
encoding:void 0,standalone:void 0},this.line=1,this.column=0,this.ENTITIES=Object.create(fv),(t=this.readyHandler)===null||t===void 0||t.call(this)}get position(){
return this.chunkPosition+this.i}get columnIndex(){return this.position-this.positionAtNewLine}on(t,r){this[Rd[t]]=r}off(t){this[Rd[t]]=void 0}makeError(t){var r;
let a=(r=this.fileName)!==null&&r!==void 0?r:"";return this.trackPosition&&(a.length>0&&(a+=":"),a+=`${this.line}:${this.column}`),a.length>0&&(a+=": "),new Error(
a+t)}fail(t){let r=this.makeError(t),a=this.errorHandler;if(a===void 0)throw r;return a(r),this}write(t){if(this.closed)return this.fail("cannot write after clo\
se; assign an onready handler.");let r=!1;t===null?(r=!0,t=""):typeof t=="object"&&(t=t.toString()),this.carriedFromPrevious!==void 0&&(t=`${this.carriedFromPrevious}${t}`,
this.carriedFromPrevious=void 0);let a=t.length,i=t.charCodeAt(a-1);!r&&(i===bs||i>=55296&&i<=56319)&&(this.carriedFromPrevious=t[a-1],a--,t=t.slice(0,a));let{stateTable:o}=this;
for(this.chunk=t,this.i=0;this.i<a;)o[this.state].call(this);return this.chunkPosition+=a,r?this.end():this}close(){return this.write(null)}getCode10(){let{chunk:t,
i:r}=this;if(this.prevI=r,this.i=r+1,r>=t.length)return K;let a=t.charCodeAt(r);if(this.column++,a<55296){if(a>=Ed||a===ys)return a;switch(a){case Xe:return this.
line++,this.column=0,this.positionAtNewLine=this.position,Xe;case bs:return t.charCodeAt(r+1)===Xe&&(this.i=r+2),this.line++,this.column=0,this.positionAtNewLine=
this.position,Je;default:return this.fail("disallowed character."),a}}if(a>56319)return a>=57344&&a<=65533||this.fail("disallowed character."),a;let i=65536+(a-
55296)*1024+(t.charCodeAt(r+1)-56320);return this.i=r+2,i>1114111&&this.fail("disallowed character."),i}getCode11(){let{chunk:t,i:r}=this;if(this.prevI=r,this.i=
r+1,r>=t.length)return K;let a=t.charCodeAt(r);if(this.column++,a<55296){if(a>31&&a<127||a>159&&a!==Td||a===ys)return a;switch(a){case Xe:return this.line++,this.
column=0,this.positionAtNewLine=this.position,Xe;case bs:{let o=t.charCodeAt(r+1);(o===Xe||o===Sd)&&(this.i=r+2)}case Sd:case Td:return this.line++,this.column=
0,this.positionAtNewLine=this.position,Je;default:return this.fail("disallowed character."),a}}if(a>56319)return a>=57344&&a<=65533||this.fail("disallowed chara\
cter."),a;let i=65536+(a-55296)*1024+(t.charCodeAt(r+1)-56320);return this.i=r+2,i>1114111&&this.fail("disallowed character."),i}getCodeNorm(){let t=this.getCode();
return t===Je?Xe:t}unget(){this.i=this.prevI,this.column--}captureTo(t){let{i:r}=this,{chunk:a}=this;for(;;){let i=this.getCode(),o=i===Je,l=o?Xe:i;if(l===K||t.
includes(l))return this.text+=a.slice(r,this.prevI),l;o&&(this.text+=`${a.slice(r,this.prevI)}
`,r=this.i)}}captureToChar(t){let{i:r}=this,{chunk:a}=this;for(;;){let i=this.getCode();switch(i){case Je:this.text+=`${a.slice(r,this.prevI)}
`,r=this.i,i=Xe;break;case K:return this.text+=a.slice(r),!1;default:}if(i===t)return this.text+=a.slice(r,this.prevI),!0}}captureNameChars(){let{chunk:t,i:r}=this;
for(;;){let a=this.getCode();if(a===K)return this.name+=t.slice(r),K;if(!wd(a))return this.name+=t.slice(r,this.prevI),a===Je?Xe:a}}skipSpaces(){for(;;){let t=this.
getCodeNorm();if(t===K||!Ce(t))return t}}setXMLVersion(t){this.currentXMLVersion=t,t==="1.0"?(this.isChar=iv,this.getCode=this.getCode10):(this.isChar=ov,this.getCode=
this.getCode11)}sBegin(){this.chunk.charCodeAt(0)===65279&&(this.i++,this.column++),this.state=dv}sBeginWhitespace(){let t=this.i,r=this.skipSpaces();switch(this.
prevI!==t&&(this.xmlDeclPossible=!1),r){case Dt:if(this.state=ps,this.text.length!==0)throw new Error("no-empty text at start");break;case K:break;default:this.
unget(),this.state=xe,this.xmlDeclPossible=!1}}sDoctype(){var t;let r=this.captureTo(Iv);switch(r){case se:{(t=this.doctypeHandler)===null||t===void 0||t.call(this,
this.text),this.text="",this.state=xe,this.doctype=!0;break}case K:break;default:this.text+=String.fromCodePoint(r),r===Id?this.state=Rr:Gi(r)&&(this.state=hv,this.
q=r)}}sDoctypeQuote(){let t=this.q;this.captureToChar(t)&&(this.text+=String.fromCodePoint(t),this.q=null,this.state=hs)}sDTD(){let t=this.captureTo(zv);t!==K&&
(this.text+=String.fromCodePoint(t),t===Pr?this.state=hs:t===Dt?this.state=pv:Gi(t)&&(this.state=uv,this.q=t))}sDTDQuoted(){let t=this.q;this.captureToChar(t)&&
(this.text+=String.fromCodePoint(t),this.state=Rr,this.q=null)}sDTDOpenWaka(){let t=this.getCodeNorm();switch(this.text+=String.fromCodePoint(t),t){case Nd:this.
state=gv,this.openWakaBang="";break;case he:this.state=xv;break;default:this.state=Rr}}sDTDOpenWakaBang(){let t=String.fromCodePoint(this.getCodeNorm()),r=this.
openWakaBang+=t;this.text+=t,r!=="-"&&(this.state=r==="--"?us:Rr,this.openWakaBang="")}sDTDComment(){this.captureToChar(Wi)&&(this.text+="-",this.state=mv)}sDTDCommentEnding(){
let t=this.getCodeNorm();this.text+=String.fromCodePoint(t),this.state=t===Wi?vv:us}sDTDCommentEnded(){let t=this.getCodeNorm();this.text+=String.fromCodePoint(
t),t===se?this.state=Rr:(this.fail("malformed comment."),this.state=us)}sDTDPI(){this.captureToChar(he)&&(this.text+="?",this.state=wv)}sDTDPIEnding(){let t=this.
getCodeNorm();this.text+=String.fromCodePoint(t),t===se&&(this.state=Rr)}sText(){this.tags.length!==0?this.handleTextInRoot():this.handleTextOutsideRoot()}sEntity(){
let{i:t}=this,{chunk:r}=this;e:for(;;)switch(this.getCode()){case Je:this.entity+=`${r.slice(t,this.prevI)}
`,t=this.i;break;case Mv:{let{entityReturnState:a}=this,i=this.entity+r.slice(t,this.prevI);this.state=a;let o;i===""?(this.fail("empty entity name."),o="&;"):(o=
this.parseEntity(i),this.entity=""),(a!==xe||this.textHandler!==void 0)&&(this.text+=o);break e}case K:this.entity+=r.slice(t);break e;default:}}sOpenWaka(){let t=this.
getCode();if(Ta(t))this.state=Tv,this.unget(),this.xmlDeclPossible=!1;else switch(t){case qi:this.state=kv,this.xmlDeclPossible=!1;break;case Nd:this.state=yv,this.
openWakaBang="",this.xmlDeclPossible=!1;break;case he:this.state=Dv;break;default:this.fail("disallowed character in tag name"),this.state=xe,this.xmlDeclPossible=
!1}}sOpenWakaBang(){switch(this.openWakaBang+=String.fromCodePoint(this.getCodeNorm()),this.openWakaBang){case"[CDATA[":!this.sawRoot&&!this.reportedTextBeforeRoot&&
(this.fail("text data outside of root node."),this.reportedTextBeforeRoot=!0),this.closedRoot&&!this.reportedTextAfterRoot&&(this.fail("text data outside of roo\
t node."),this.reportedTextAfterRoot=!0),this.state=ms,this.openWakaBang="";break;case"--":this.state=gs,this.openWakaBang="";break;case"DOCTYPE":this.state=hs,
(this.doctype||this.sawRoot)&&this.fail("inappropriately located doctype declaration."),this.openWakaBang="";break;default:this.openWakaBang.length>=7&&this.fail(
"incorrect syntax.")}}sComment(){this.captureToChar(Wi)&&(this.state=bv)}sCommentEnding(){var t;let r=this.getCodeNorm();r===Wi?(this.state=Cv,(t=this.commentHandler)===
null||t===void 0||t.call(this,this.text),this.text=""):(this.text+=`-${String.fromCodePoint(r)}`,this.state=gs)}sCommentEnded(){let t=this.getCodeNorm();t!==se?
(this.fail("malformed comment."),this.text+=`--${String.fromCodePoint(t)}`,this.state=gs):this.state=xe}sCData(){this.captureToChar(Pr)&&(this.state=_v)}sCDataEnding(){
let t=this.getCodeNorm();t===Pr?this.state=Lv:(this.text+=`]${String.fromCodePoint(t)}`,this.state=ms)}sCDataEnding2(){var t;let r=this.getCodeNorm();switch(r){case se:{
(t=this.cdataHandler)===null||t===void 0||t.call(this,this.text),this.text="",this.state=xe;break}case Pr:this.text+="]";break;default:this.text+=`]]${String.fromCodePoint(
r)}`,this.state=ms}}sPIFirstChar(){let t=this.getCodeNorm();this.nameStartCheck(t)?(this.piTarget+=String.fromCodePoint(t),this.state=bd):t===he||Ce(t)?(this.fail(
"processing instruction without a target."),this.state=t===he?Xi:vs):(this.fail("disallowed character in processing instruction name."),this.piTarget+=String.fromCodePoint(
t),this.state=bd)}sPIRest(){let{chunk:t,i:r}=this;for(;;){let a=this.getCodeNorm();if(a===K){this.piTarget+=t.slice(r);return}if(!this.nameCheck(a)){this.piTarget+=
t.slice(r,this.prevI);let i=a===he;i||Ce(a)?this.piTarget==="xml"?(this.xmlDeclPossible||this.fail("an XML declaration must be at the start of the document."),this.
state=i?Vt:Cd):this.state=i?Xi:vs:(this.fail("disallowed character in processing instruction name."),this.piTarget+=String.fromCodePoint(a));break}}}sPIBody(){if(this.
text.length===0){let t=this.getCodeNorm();t===he?this.state=Xi:Ce(t)||(this.text=String.fromCodePoint(t))}else this.captureToChar(he)&&(this.state=Xi)}sPIEnding(){
var t;let r=this.getCodeNorm();if(r===se){let{piTarget:a}=this;a.toLowerCase()==="xml"&&this.fail("the XML declaration must appear at the start of the document."),
(t=this.piHandler)===null||t===void 0||t.call(this,{target:a,body:this.text}),this.piTarget=this.text="",this.state=xe}else r===he?this.text+="?":(this.text+=`?${String.
fromCodePoint(r)}`,this.state=vs);this.xmlDeclPossible=!1}sXMLDeclNameStart(){let t=this.skipSpaces();if(t===he){this.state=Vt;return}t!==K&&(this.state=Bv,this.
name=String.fromCodePoint(t))}sXMLDeclName(){let t=this.captureTo(Uv);if(t===he){this.state=Vt,this.name+=this.text,this.text="",this.fail("XML declaration is i\
ncomplete.");return}if(Ce(t)||t===kr){if(this.name+=this.text,this.text="",!this.xmlDeclExpects.includes(this.name))switch(this.name.length){case 0:this.fail("d\
id not expect any more name/value pairs.");break;case 1:this.fail(`expected the name ${this.xmlDeclExpects[0]}.`);break;default:this.fail(`expected one of ${this.
xmlDeclExpects.join(", ")}`)}this.state=t===kr?_d:Ev}}sXMLDeclEq(){let t=this.getCodeNorm();if(t===he){this.state=Vt,this.fail("XML declaration is incomplete.");
return}Ce(t)||(t!==kr&&this.fail("value required."),this.state=_d)}sXMLDeclValueStart(){let t=this.getCodeNorm();if(t===he){this.state=Vt,this.fail("XML declara\
tion is incomplete.");return}Ce(t)||(Gi(t)?this.q=t:(this.fail("value must be quoted."),this.q=Ed),this.state=Nv)}sXMLDeclValue(){let t=this.captureTo([this.q,he]);
if(t===he){this.state=Vt,this.text="",this.fail("XML declaration is incomplete.");return}if(t===K)return;let r=this.text;switch(this.text="",this.name){case"ver\
sion":{this.xmlDeclExpects=["encoding","standalone"];let a=r;this.xmlDecl.version=a,/^1\.[0-9]+$/.test(a)?this.opt.forceXMLVersion||this.setXMLVersion(a):this.fail(
"version number must match /^1\\.[0-9]+$/.");break}case"encoding":/^[A-Za-z][A-Za-z0-9._-]*$/.test(r)||this.fail("encoding value must match /^[A-Za-z0-9][A-Za-z\
0-9._-]*$/."),this.xmlDeclExpects=["standalone"],this.xmlDecl.encoding=r;break;case"standalone":r!=="yes"&&r!=="no"&&this.fail('standalone value must match "yes\
" or "no".'),this.xmlDeclExpects=[],this.xmlDecl.standalone=r;break;default:}this.name="",this.state=Sv}sXMLDeclSeparator(){let t=this.getCodeNorm();if(t===he){
this.state=Vt;return}Ce(t)||(this.fail("whitespace required."),this.unget()),this.state=Cd}sXMLDeclEnding(){var t;this.getCodeNorm()===se?(this.piTarget!=="xml"?
this.fail("processing instructions are not allowed before root."):this.name!=="version"&&this.xmlDeclExpects.includes("version")&&this.fail("XML declaration mus\
t contain a version."),(t=this.xmldeclHandler)===null||t===void 0||t.call(this,this.xmlDecl),this.name="",this.piTarget=this.text="",this.state=xe):this.fail("T\
he character ? is disallowed anywhere in XML declarations."),this.xmlDeclPossible=!1}sOpenTag(){var t;let r=this.captureNameChars();if(r===K)return;let a=this.tag=
{name:this.name,attributes:Object.create(null)};switch(this.name="",this.xmlnsOpt&&(this.topNS=a.ns=Object.create(null)),(t=this.openTagStartHandler)===null||t===
void 0||t.call(this,a),this.sawRoot=!0,!this.fragmentOpt&&this.closedRoot&&this.fail("documents may contain only one root."),r){case se:this.openTag();break;case qi:
this.state=xs;break;default:Ce(r)||this.fail("disallowed character in tag name."),this.state=Fa}}sOpenTagSlash(){this.getCode()===se?this.openSelfClosingTag():(this.
fail("forward-slash in opening tag not followed by >."),this.state=Fa)}sAttrib(){let t=this.skipSpaces();t!==K&&(Ta(t)?(this.unget(),this.state=ws):t===se?this.
openTag():t===qi?this.state=xs:this.fail("disallowed character in attribute name."))}sAttribName(){let t=this.captureNameChars();t===kr?this.state=Ld:Ce(t)?this.
state=Fv:t===se?(this.fail("attribute without value."),this.pushAttrib(this.name,this.name),this.name=this.text="",this.openTag()):t!==K&&this.fail("disallowed \
character in attribute name.")}sAttribNameSawWhite(){let t=this.skipSpaces();switch(t){case K:return;case kr:this.state=Ld;break;default:this.fail("attribute wi\
thout value."),this.text="",this.name="",t===se?this.openTag():Ta(t)?(this.unget(),this.state=ws):(this.fail("disallowed character in attribute name."),this.state=
Fa)}}sAttribValue(){let t=this.getCodeNorm();Gi(t)?(this.q=t,this.state=Dd):Ce(t)||(this.fail("unquoted attribute value."),this.state=Bd,this.unget())}sAttribValueQuoted(){
let{q:t,chunk:r}=this,{i:a}=this;for(;;)switch(this.getCode()){case t:this.pushAttrib(this.name,this.text+r.slice(a,this.prevI)),this.name=this.text="",this.q=null,
this.state=Rv;return;case Ra:this.text+=r.slice(a,this.prevI),this.state=Oi,this.entityReturnState=Dd;return;case Xe:case Je:case ys:this.text+=`${r.slice(a,this.
prevI)} `,a=this.i;break;case Dt:this.text+=r.slice(a,this.prevI),this.fail("disallowed character.");return;case K:this.text+=r.slice(a);return;default:}}sAttribValueClosed(){
let t=this.getCodeNorm();Ce(t)?this.state=Fa:t===se?this.openTag():t===qi?this.state=xs:Ta(t)?(this.fail("no whitespace between attributes."),this.unget(),this.
state=ws):this.fail("disallowed character in attribute name.")}sAttribValueUnquoted(){let t=this.captureTo(Ov);switch(t){case Ra:this.state=Oi,this.entityReturnState=
Bd;break;case Dt:this.fail("disallowed character.");break;case K:break;default:this.text.includes("]]>")&&this.fail('the string "]]>" is disallowed in char data\
.'),this.pushAttrib(this.name,this.text),this.name=this.text="",t===se?this.openTag():this.state=Fa}}sCloseTag(){let t=this.captureNameChars();t===se?this.closeTag():
Ce(t)?this.state=Pv:t!==K&&this.fail("disallowed character in closing tag.")}sCloseTagSawWhite(){switch(this.skipSpaces()){case se:this.closeTag();break;case K:
break;default:this.fail("disallowed character in closing tag.")}}handleTextInRoot(){let{i:t,forbiddenState:r}=this,{chunk:a,textHandler:i}=this;e:for(;;)switch(this.
getCode()){case Dt:{if(this.state=ps,i!==void 0){let{text:o}=this,l=a.slice(t,this.prevI);o.length!==0?(i(o+l),this.text=""):l.length!==0&&i(l)}r=Ht;break e}case Ra:
this.state=Oi,this.entityReturnState=xe,i!==void 0&&(this.text+=a.slice(t,this.prevI)),r=Ht;break e;case Pr:switch(r){case Ht:r=Fd;break;case Fd:r=Cs;break;case Cs:
break;default:throw new Error("impossible state")}break;case se:r===Cs&&this.fail('the string "]]>" is disallowed in char data.'),r=Ht;break;case Je:i!==void 0&&
(this.text+=`${a.slice(t,this.prevI)}
`),t=this.i,r=Ht;break;case K:i!==void 0&&(this.text+=a.slice(t));break e;default:r=Ht}this.forbiddenState=r}handleTextOutsideRoot(){let{i:t}=this,{chunk:r,textHandler:a}=this,
i=!1;e:for(;;){let o=this.getCode();switch(o){case Dt:{if(this.state=ps,a!==void 0){let{text:l}=this,A=r.slice(t,this.prevI);l.length!==0?(a(l+A),this.text=""):
A.length!==0&&a(A)}break e}case Ra:this.state=Oi,this.entityReturnState=xe,a!==void 0&&(this.text+=r.slice(t,this.prevI)),i=!0;break e;case Je:a!==void 0&&(this.
text+=`${r.slice(t,this.prevI)}
`),t=this.i;break;case K:a!==void 0&&(this.text+=r.slice(t));break e;default:Ce(o)||(i=!0)}}i&&(!this.sawRoot&&!this.reportedTextBeforeRoot&&(this.fail("text da\
ta outside of root node."),this.reportedTextBeforeRoot=!0),this.closedRoot&&!this.reportedTextAfterRoot&&(this.fail("text data outside of root node."),this.reportedTextAfterRoot=
!0))}pushAttribNS(t,r){var a;let{prefix:i,local:o}=this.qname(t),l={name:t,prefix:i,local:o,value:r};if(this.attribList.push(l),(a=this.attributeHandler)===null||
a===void 0||a.call(this,l),i==="xmlns"){let A=r.trim();this.currentXMLVersion==="1.0"&&A===""&&this.fail("invalid attempt to undefine prefix in XML 1.0"),this.topNS[o]=
A,_s(this,o,A)}else if(t==="xmlns"){let A=r.trim();this.topNS[""]=A,_s(this,"",A)}}pushAttribPlain(t,r){var a;let i={name:t,value:r};this.attribList.push(i),(a=
this.attributeHandler)===null||a===void 0||a.call(this,i)}end(){var t,r;this.sawRoot||this.fail("document must contain a root element.");let{tags:a}=this;for(;a.
length>0;){let o=a.pop();this.fail(`unclosed tag: ${o.name}`)}this.state!==yd&&this.state!==xe&&this.fail("unexpected end.");let{text:i}=this;return i.length!==
0&&((t=this.textHandler)===null||t===void 0||t.call(this,i),this.text=""),this._closed=!0,(r=this.endHandler)===null||r===void 0||r.call(this),this._init(),this}resolve(t){
var r,a;let i=this.topNS[t];if(i!==void 0)return i;let{tags:o}=this;for(let l=o.length-1;l>=0;l--)if(i=o[l].ns[t],i!==void 0)return i;return i=this.ns[t],i!==void 0?
i:(a=(r=this.opt).resolvePrefix)===null||a===void 0?void 0:a.call(r,t)}qname(t){let r=t.indexOf(":");if(r===-1)return{prefix:"",local:t};let a=t.slice(r+1),i=t.
slice(0,r);return(i===""||a===""||a.includes(":"))&&this.fail(`malformed name: ${t}.`),{prefix:i,local:a}}processAttribsNS(){var t;let{attribList:r}=this,a=this.
tag;{let{prefix:l,local:A}=this.qname(a.name);a.prefix=l,a.local=A;let c=a.uri=(t=this.resolve(l))!==null&&t!==void 0?t:"";l!==""&&(l==="xmlns"&&this.fail('tags\
 may not have "xmlns" as prefix.'),c===""&&(this.fail(`unbound namespace prefix: ${JSON.stringify(l)}.`),a.uri=l))}if(r.length===0)return;let{attributes:i}=a,o=new Set;
for(let l of r){let{name:A,prefix:c,local:n}=l,s,f;c===""?(s=A==="xmlns"?Mr:"",f=A):(s=this.resolve(c),s===void 0&&(this.fail(`unbound namespace prefix: ${JSON.
stringify(c)}.`),s=c),f=`{${s}}${n}`),o.has(f)&&this.fail(`duplicate attribute: ${f}.`),o.add(f),l.uri=s,i[A]=l}this.attribList=[]}processAttribsPlain(){let{attribList:t}=this,
r=this.tag.attributes;for(let{name:a,value:i}of t)r[a]!==void 0&&this.fail(`duplicate attribute: ${a}.`),r[a]=i;this.attribList=[]}openTag(){var t;this.processAttribs();
let{tags:r}=this,a=this.tag;a.isSelfClosing=!1,(t=this.openTagHandler)===null||t===void 0||t.call(this,a),r.push(a),this.state=xe,this.name=""}openSelfClosingTag(){
var t,r,a;this.processAttribs();let{tags:i}=this,o=this.tag;o.isSelfClosing=!0,(t=this.openTagHandler)===null||t===void 0||t.call(this,o),(r=this.closeTagHandler)===
null||r===void 0||r.call(this,o),(this.tag=(a=i[i.length-1])!==null&&a!==void 0?a:null)===null&&(this.closedRoot=!0),this.state=xe,this.name=""}closeTag(){let{tags:t,
name:r}=this;if(this.state=xe,this.name="",r===""){this.fail("weird empty close tag."),this.text+="</>";return}let a=this.closeTagHandler,i=t.length;for(;i-- >0;){
let o=this.tag=t.pop();if(this.topNS=o.ns,a?.(o),o.name===r)break;this.fail("unexpected close tag.")}i===0?this.closedRoot=!0:i<0&&(this.fail(`unmatched closing\
 tag: ${r}.`),this.text+=`</${r}>`)}parseEntity(t){if(t[0]!=="#"){let a=this.ENTITIES[t];return a!==void 0?a:(this.fail(this.isName(t)?"undefined entity.":"disa\
llowed character in entity name."),`&${t};`)}let r=NaN;return t[1]==="x"&&/^#x[0-9a-f]+$/i.test(t)?r=parseInt(t.slice(2),16):/^#[0-9]+$/.test(t)&&(r=parseInt(t.
slice(1),10)),this.isChar(r)?String.fromCodePoint(r):(this.fail("malformed character entity."),`&${t};`)}};Ir.SaxesParser=Ls});var is=Ji(Wo());function Ee(e,t,r,a){function i(o){return o instanceof r?o:new r(function(l){l(o)})}return new(r||(r=Promise))(function(o,l){function A(s){try{n(
a.next(s))}catch(f){l(f)}}function c(s){try{n(a.throw(s))}catch(f){l(f)}}function n(s){s.done?o(s.value):i(s.value).then(A,c)}n((a=a.apply(e,t||[])).next())})}var k=914400,Sa=12700,Ae=`\r
`,jg=2147483649,qo=/^[0-9a-fA-F]{6}$/,$g=1.67,em=27,Lr={type:"solid",color:"666666",pt:1},$f=[.05,.1,.05,.1],Dr={color:"363636",pt:1},Gt={color:"888888",style:"\
solid",size:1,cap:"flat"},ye="000000",Pe=12,tm=18,Br="LAYOUT_16x9",Zo="DEFAULT",ed="333333",Wt={type:"outer",blur:3,offset:23e3/12700,angle:90,color:"000000",opacity:.35,
rotateWithShape:!0},Na=[.5,.5,.5,.5],Yf={color:"000000"},rm={size:8,color:"FFFFFF",opacity:.75},ct="2094734552",Ri="2094734553",Da="2094734554",Jo="2094734555",
td="2094734556",La="ABCDEFGHIJKLMNOPQRSTUVWXYZ".split(""),Ba=["C0504D","4F81BD","9BBB59","8064A2","4BACC6","F79646","628FC6","C86360","C0504D","4F81BD","9BBB59",
"8064A2","4BACC6","F79646","628FC6","C86360"],am=["5DA5DA","FAA43A","60BD68","F17CB0","B2912F","B276B2","DECF3F","F15854","A7A7A7","5DA5DA","FAA43A","60BD68","F\
17CB0","B2912F","B276B2","DECF3F","F15854","A7A7A7"],Er;(function(e){e.left="left",e.center="center",e.right="right",e.justify="justify"})(Er||(Er={}));var Nr;(function(e){
e.b="b",e.ctr="ctr",e.t="t"})(Nr||(Nr={}));var rd="{F7021451-1387-4CA6-816F-3879F97B5CBC}",Ko;(function(e){e.arraybuffer="arraybuffer",e.base64="base64",e.binarystring=
"binarystring",e.blob="blob",e.nodebuffer="nodebuffer",e.uint8array="uint8array"})(Ko||(Ko={}));var jo;(function(e){e.area="area",e.bar="bar",e.bar3d="bar3D",e.
bubble="bubble",e.bubble3d="bubble3D",e.doughnut="doughnut",e.line="line",e.pie="pie",e.radar="radar",e.scatter="scatter"})(jo||(jo={}));var $o;(function(e){e.accentBorderCallout1=
"accentBorderCallout1",e.accentBorderCallout2="accentBorderCallout2",e.accentBorderCallout3="accentBorderCallout3",e.accentCallout1="accentCallout1",e.accentCallout2=
"accentCallout2",e.accentCallout3="accentCallout3",e.actionButtonBackPrevious="actionButtonBackPrevious",e.actionButtonBeginning="actionButtonBeginning",e.actionButtonBlank=
"actionButtonBlank",e.actionButtonDocument="actionButtonDocument",e.actionButtonEnd="actionButtonEnd",e.actionButtonForwardNext="actionButtonForwardNext",e.actionButtonHelp=
"actionButtonHelp",e.actionButtonHome="actionButtonHome",e.actionButtonInformation="actionButtonInformation",e.actionButtonMovie="actionButtonMovie",e.actionButtonReturn=
"actionButtonReturn",e.actionButtonSound="actionButtonSound",e.arc="arc",e.bentArrow="bentArrow",e.bentUpArrow="bentUpArrow",e.bevel="bevel",e.blockArc="blockAr\
c",e.borderCallout1="borderCallout1",e.borderCallout2="borderCallout2",e.borderCallout3="borderCallout3",e.bracePair="bracePair",e.bracketPair="bracketPair",e.callout1=
"callout1",e.callout2="callout2",e.callout3="callout3",e.can="can",e.chartPlus="chartPlus",e.chartStar="chartStar",e.chartX="chartX",e.chevron="chevron",e.chord=
"chord",e.circularArrow="circularArrow",e.cloud="cloud",e.cloudCallout="cloudCallout",e.corner="corner",e.cornerTabs="cornerTabs",e.cube="cube",e.curvedDownArrow=
"curvedDownArrow",e.curvedLeftArrow="curvedLeftArrow",e.curvedRightArrow="curvedRightArrow",e.curvedUpArrow="curvedUpArrow",e.custGeom="custGeom",e.decagon="dec\
agon",e.diagStripe="diagStripe",e.diamond="diamond",e.dodecagon="dodecagon",e.donut="donut",e.doubleWave="doubleWave",e.downArrow="downArrow",e.downArrowCallout=
"downArrowCallout",e.ellipse="ellipse",e.ellipseRibbon="ellipseRibbon",e.ellipseRibbon2="ellipseRibbon2",e.flowChartAlternateProcess="flowChartAlternateProcess",
e.flowChartCollate="flowChartCollate",e.flowChartConnector="flowChartConnector",e.flowChartDecision="flowChartDecision",e.flowChartDelay="flowChartDelay",e.flowChartDisplay=
"flowChartDisplay",e.flowChartDocument="flowChartDocument",e.flowChartExtract="flowChartExtract",e.flowChartInputOutput="flowChartInputOutput",e.flowChartInternalStorage=
"flowChartInternalStorage",e.flowChartMagneticDisk="flowChartMagneticDisk",e.flowChartMagneticDrum="flowChartMagneticDrum",e.flowChartMagneticTape="flowChartMag\
neticTape",e.flowChartManualInput="flowChartManualInput",e.flowChartManualOperation="flowChartManualOperation",e.flowChartMerge="flowChartMerge",e.flowChartMultidocument=
"flowChartMultidocument",e.flowChartOfflineStorage="flowChartOfflineStorage",e.flowChartOffpageConnector="flowChartOffpageConnector",e.flowChartOnlineStorage="f\
lowChartOnlineStorage",e.flowChartOr="flowChartOr",e.flowChartPredefinedProcess="flowChartPredefinedProcess",e.flowChartPreparation="flowChartPreparation",e.flowChartProcess=
"flowChartProcess",e.flowChartPunchedCard="flowChartPunchedCard",e.flowChartPunchedTape="flowChartPunchedTape",e.flowChartSort="flowChartSort",e.flowChartSummingJunction=
"flowChartSummingJunction",e.flowChartTerminator="flowChartTerminator",e.folderCorner="folderCorner",e.frame="frame",e.funnel="funnel",e.gear6="gear6",e.gear9="\
gear9",e.halfFrame="halfFrame",e.heart="heart",e.heptagon="heptagon",e.hexagon="hexagon",e.homePlate="homePlate",e.horizontalScroll="horizontalScroll",e.irregularSeal1=
"irregularSeal1",e.irregularSeal2="irregularSeal2",e.leftArrow="leftArrow",e.leftArrowCallout="leftArrowCallout",e.leftBrace="leftBrace",e.leftBracket="leftBrac\
ket",e.leftCircularArrow="leftCircularArrow",e.leftRightArrow="leftRightArrow",e.leftRightArrowCallout="leftRightArrowCallout",e.leftRightCircularArrow="leftRig\
htCircularArrow",e.leftRightRibbon="leftRightRibbon",e.leftRightUpArrow="leftRightUpArrow",e.leftUpArrow="leftUpArrow",e.lightningBolt="lightningBolt",e.line="l\
ine",e.lineInv="lineInv",e.mathDivide="mathDivide",e.mathEqual="mathEqual",e.mathMinus="mathMinus",e.mathMultiply="mathMultiply",e.mathNotEqual="mathNotEqual",e.
mathPlus="mathPlus",e.moon="moon",e.noSmoking="noSmoking",e.nonIsoscelesTrapezoid="nonIsoscelesTrapezoid",e.notchedRightArrow="notchedRightArrow",e.octagon="oct\
agon",e.parallelogram="parallelogram",e.pentagon="pentagon",e.pie="pie",e.pieWedge="pieWedge",e.plaque="plaque",e.plaqueTabs="plaqueTabs",e.plus="plus",e.quadArrow=
"quadArrow",e.quadArrowCallout="quadArrowCallout",e.rect="rect",e.ribbon="ribbon",e.ribbon2="ribbon2",e.rightArrow="rightArrow",e.rightArrowCallout="rightArrowC\
allout",e.rightBrace="rightBrace",e.rightBracket="rightBracket",e.round1Rect="round1Rect",e.round2DiagRect="round2DiagRect",e.round2SameRect="round2SameRect",e.
roundRect="roundRect",e.rtTriangle="rtTriangle",e.smileyFace="smileyFace",e.snip1Rect="snip1Rect",e.snip2DiagRect="snip2DiagRect",e.snip2SameRect="snip2SameRect",
e.snipRoundRect="snipRoundRect",e.squareTabs="squareTabs",e.star10="star10",e.star12="star12",e.star16="star16",e.star24="star24",e.star32="star32",e.star4="sta\
r4",e.star5="star5",e.star6="star6",e.star7="star7",e.star8="star8",e.stripedRightArrow="stripedRightArrow",e.sun="sun",e.swooshArrow="swooshArrow",e.teardrop="\
teardrop",e.trapezoid="trapezoid",e.triangle="triangle",e.upArrow="upArrow",e.upArrowCallout="upArrowCallout",e.upDownArrow="upDownArrow",e.upDownArrowCallout="\
upDownArrowCallout",e.uturnArrow="uturnArrow",e.verticalScroll="verticalScroll",e.wave="wave",e.wedgeEllipseCallout="wedgeEllipseCallout",e.wedgeRectCallout="we\
dgeRectCallout",e.wedgeRoundRectCallout="wedgeRoundRectCallout"})($o||($o={}));var Be;(function(e){e.text1="tx1",e.text2="tx2",e.background1="bg1",e.background2=
"bg2",e.accent1="accent1",e.accent2="accent2",e.accent3="accent3",e.accent4="accent4",e.accent5="accent5",e.accent6="accent6"})(Be||(Be={}));var es;(function(e){
e.left="left",e.center="center",e.right="right",e.justify="justify"})(es||(es={}));var ts;(function(e){e.top="top",e.middle="middle",e.bottom="bottom"})(ts||(ts=
{}));var Lt;(function(e){e.ACTION_BUTTON_BACK_OR_PREVIOUS="actionButtonBackPrevious",e.ACTION_BUTTON_BEGINNING="actionButtonBeginning",e.ACTION_BUTTON_CUSTOM="a\
ctionButtonBlank",e.ACTION_BUTTON_DOCUMENT="actionButtonDocument",e.ACTION_BUTTON_END="actionButtonEnd",e.ACTION_BUTTON_FORWARD_OR_NEXT="actionButtonForwardNext",
e.ACTION_BUTTON_HELP="actionButtonHelp",e.ACTION_BUTTON_HOME="actionButtonHome",e.ACTION_BUTTON_INFORMATION="actionButtonInformation",e.ACTION_BUTTON_MOVIE="act\
ionButtonMovie",e.ACTION_BUTTON_RETURN="actionButtonReturn",e.ACTION_BUTTON_SOUND="actionButtonSound",e.ARC="arc",e.BALLOON="wedgeRoundRectCallout",e.BENT_ARROW=
"bentArrow",e.BENT_UP_ARROW="bentUpArrow",e.BEVEL="bevel",e.BLOCK_ARC="blockArc",e.CAN="can",e.CHART_PLUS="chartPlus",e.CHART_STAR="chartStar",e.CHART_X="chartX",
e.CHEVRON="chevron",e.CHORD="chord",e.CIRCULAR_ARROW="circularArrow",e.CLOUD="cloud",e.CLOUD_CALLOUT="cloudCallout",e.CORNER="corner",e.CORNER_TABS="cornerTabs",
e.CROSS="plus",e.CUBE="cube",e.CURVED_DOWN_ARROW="curvedDownArrow",e.CURVED_DOWN_RIBBON="ellipseRibbon",e.CURVED_LEFT_ARROW="curvedLeftArrow",e.CURVED_RIGHT_ARROW=
"curvedRightArrow",e.CURVED_UP_ARROW="curvedUpArrow",e.CURVED_UP_RIBBON="ellipseRibbon2",e.CUSTOM_GEOMETRY="custGeom",e.DECAGON="decagon",e.DIAGONAL_STRIPE="dia\
gStripe",e.DIAMOND="diamond",e.DODECAGON="dodecagon",e.DONUT="donut",e.DOUBLE_BRACE="bracePair",e.DOUBLE_BRACKET="bracketPair",e.DOUBLE_WAVE="doubleWave",e.DOWN_ARROW=
"downArrow",e.DOWN_ARROW_CALLOUT="downArrowCallout",e.DOWN_RIBBON="ribbon",e.EXPLOSION1="irregularSeal1",e.EXPLOSION2="irregularSeal2",e.FLOWCHART_ALTERNATE_PROCESS=
"flowChartAlternateProcess",e.FLOWCHART_CARD="flowChartPunchedCard",e.FLOWCHART_COLLATE="flowChartCollate",e.FLOWCHART_CONNECTOR="flowChartConnector",e.FLOWCHART_DATA=
"flowChartInputOutput",e.FLOWCHART_DECISION="flowChartDecision",e.FLOWCHART_DELAY="flowChartDelay",e.FLOWCHART_DIRECT_ACCESS_STORAGE="flowChartMagneticDrum",e.FLOWCHART_DISPLAY=
"flowChartDisplay",e.FLOWCHART_DOCUMENT="flowChartDocument",e.FLOWCHART_EXTRACT="flowChartExtract",e.FLOWCHART_INTERNAL_STORAGE="flowChartInternalStorage",e.FLOWCHART_MAGNETIC_DISK=
"flowChartMagneticDisk",e.FLOWCHART_MANUAL_INPUT="flowChartManualInput",e.FLOWCHART_MANUAL_OPERATION="flowChartManualOperation",e.FLOWCHART_MERGE="flowChartMerg\
e",e.FLOWCHART_MULTIDOCUMENT="flowChartMultidocument",e.FLOWCHART_OFFLINE_STORAGE="flowChartOfflineStorage",e.FLOWCHART_OFFPAGE_CONNECTOR="flowChartOffpageConne\
ctor",e.FLOWCHART_OR="flowChartOr",e.FLOWCHART_PREDEFINED_PROCESS="flowChartPredefinedProcess",e.FLOWCHART_PREPARATION="flowChartPreparation",e.FLOWCHART_PROCESS=
"flowChartProcess",e.FLOWCHART_PUNCHED_TAPE="flowChartPunchedTape",e.FLOWCHART_SEQUENTIAL_ACCESS_STORAGE="flowChartMagneticTape",e.FLOWCHART_SORT="flowChartSort",
e.FLOWCHART_STORED_DATA="flowChartOnlineStorage",e.FLOWCHART_SUMMING_JUNCTION="flowChartSummingJunction",e.FLOWCHART_TERMINATOR="flowChartTerminator",e.FOLDED_CORNER=
"folderCorner",e.FRAME="frame",e.FUNNEL="funnel",e.GEAR_6="gear6",e.GEAR_9="gear9",e.HALF_FRAME="halfFrame",e.HEART="heart",e.HEPTAGON="heptagon",e.HEXAGON="hex\
agon",e.HORIZONTAL_SCROLL="horizontalScroll",e.ISOSCELES_TRIANGLE="triangle",e.LEFT_ARROW="leftArrow",e.LEFT_ARROW_CALLOUT="leftArrowCallout",e.LEFT_BRACE="left\
Brace",e.LEFT_BRACKET="leftBracket",e.LEFT_CIRCULAR_ARROW="leftCircularArrow",e.LEFT_RIGHT_ARROW="leftRightArrow",e.LEFT_RIGHT_ARROW_CALLOUT="leftRightArrowCall\
out",e.LEFT_RIGHT_CIRCULAR_ARROW="leftRightCircularArrow",e.LEFT_RIGHT_RIBBON="leftRightRibbon",e.LEFT_RIGHT_UP_ARROW="leftRightUpArrow",e.LEFT_UP_ARROW="leftUp\
Arrow",e.LIGHTNING_BOLT="lightningBolt",e.LINE_CALLOUT_1="borderCallout1",e.LINE_CALLOUT_1_ACCENT_BAR="accentCallout1",e.LINE_CALLOUT_1_BORDER_AND_ACCENT_BAR="a\
ccentBorderCallout1",e.LINE_CALLOUT_1_NO_BORDER="callout1",e.LINE_CALLOUT_2="borderCallout2",e.LINE_CALLOUT_2_ACCENT_BAR="accentCallout2",e.LINE_CALLOUT_2_BORDER_AND_ACCENT_BAR=
"accentBorderCallout2",e.LINE_CALLOUT_2_NO_BORDER="callout2",e.LINE_CALLOUT_3="borderCallout3",e.LINE_CALLOUT_3_ACCENT_BAR="accentCallout3",e.LINE_CALLOUT_3_BORDER_AND_ACCENT_BAR=
"accentBorderCallout3",e.LINE_CALLOUT_3_NO_BORDER="callout3",e.LINE_CALLOUT_4="borderCallout4",e.LINE_CALLOUT_4_ACCENT_BAR="accentCallout3=4",e.LINE_CALLOUT_4_BORDER_AND_ACCENT_BAR=
"accentBorderCallout4",e.LINE_CALLOUT_4_NO_BORDER="callout4",e.LINE="line",e.LINE_INVERSE="lineInv",e.MATH_DIVIDE="mathDivide",e.MATH_EQUAL="mathEqual",e.MATH_MINUS=
"mathMinus",e.MATH_MULTIPLY="mathMultiply",e.MATH_NOT_EQUAL="mathNotEqual",e.MATH_PLUS="mathPlus",e.MOON="moon",e.NON_ISOSCELES_TRAPEZOID="nonIsoscelesTrapezoid",
e.NOTCHED_RIGHT_ARROW="notchedRightArrow",e.NO_SYMBOL="noSmoking",e.OCTAGON="octagon",e.OVAL="ellipse",e.OVAL_CALLOUT="wedgeEllipseCallout",e.PARALLELOGRAM="par\
allelogram",e.PENTAGON="homePlate",e.PIE="pie",e.PIE_WEDGE="pieWedge",e.PLAQUE="plaque",e.PLAQUE_TABS="plaqueTabs",e.QUAD_ARROW="quadArrow",e.QUAD_ARROW_CALLOUT=
"quadArrowCallout",e.RECTANGLE="rect",e.RECTANGULAR_CALLOUT="wedgeRectCallout",e.REGULAR_PENTAGON="pentagon",e.RIGHT_ARROW="rightArrow",e.RIGHT_ARROW_CALLOUT="r\
ightArrowCallout",e.RIGHT_BRACE="rightBrace",e.RIGHT_BRACKET="rightBracket",e.RIGHT_TRIANGLE="rtTriangle",e.ROUNDED_RECTANGLE="roundRect",e.ROUNDED_RECTANGULAR_CALLOUT=
"wedgeRoundRectCallout",e.ROUND_1_RECTANGLE="round1Rect",e.ROUND_2_DIAG_RECTANGLE="round2DiagRect",e.ROUND_2_SAME_RECTANGLE="round2SameRect",e.SMILEY_FACE="smil\
eyFace",e.SNIP_1_RECTANGLE="snip1Rect",e.SNIP_2_DIAG_RECTANGLE="snip2DiagRect",e.SNIP_2_SAME_RECTANGLE="snip2SameRect",e.SNIP_ROUND_RECTANGLE="snipRoundRect",e.
SQUARE_TABS="squareTabs",e.STAR_10_POINT="star10",e.STAR_12_POINT="star12",e.STAR_16_POINT="star16",e.STAR_24_POINT="star24",e.STAR_32_POINT="star32",e.STAR_4_POINT=
"star4",e.STAR_5_POINT="star5",e.STAR_6_POINT="star6",e.STAR_7_POINT="star7",e.STAR_8_POINT="star8",e.STRIPED_RIGHT_ARROW="stripedRightArrow",e.SUN="sun",e.SWOOSH_ARROW=
"swooshArrow",e.TEAR="teardrop",e.TRAPEZOID="trapezoid",e.UP_ARROW="upArrow",e.UP_ARROW_CALLOUT="upArrowCallout",e.UP_DOWN_ARROW="upDownArrow",e.UP_DOWN_ARROW_CALLOUT=
"upDownArrowCallout",e.UP_RIBBON="ribbon2",e.U_TURN_ARROW="uturnArrow",e.VERTICAL_SCROLL="verticalScroll",e.WAVE="wave"})(Lt||(Lt={}));var b;(function(e){e.AREA=
"area",e.BAR="bar",e.BAR3D="bar3D",e.BUBBLE="bubble",e.BUBBLE3D="bubble3D",e.DOUGHNUT="doughnut",e.LINE="line",e.PIE="pie",e.RADAR="radar",e.SCATTER="scatter"})(
b||(b={}));var Mi;(function(e){e.TEXT1="tx1",e.TEXT2="tx2",e.BACKGROUND1="bg1",e.BACKGROUND2="bg2",e.ACCENT1="accent1",e.ACCENT2="accent2",e.ACCENT3="accent3",e.
ACCENT4="accent4",e.ACCENT5="accent5",e.ACCENT6="accent6"})(Mi||(Mi={}));var _t;(function(e){e.chart="chart",e.image="image",e.line="line",e.rect="rect",e.text=
"text",e.placeholder="placeholder"})(_t||(_t={}));var R;(function(e){e.chart="chart",e.hyperlink="hyperlink",e.image="image",e.media="media",e.online="online",e.
placeholder="placeholder",e.table="table",e.tablecell="tablecell",e.text="text",e.notes="notes"})(R||(R={}));var Ea;(function(e){e.title="title",e.body="body",e.
image="pic",e.chart="chart",e.table="tbl",e.media="media"})(Ea||(Ea={}));var Sr;(function(e){e.DEFAULT="&#x2022;",e.CHECK="&#x2713;",e.STAR="&#x2605;",e.TRIANGLE=
"&#x25B6;"})(Sr||(Sr={}));var Tr="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAGQAAAB3CAYAAAD1oOVhAAAGAUlEQVR4Xu2dT0xcRRzHf7tAYSsc0EBSIq2xEg8mtTGebVzEqOVIolz0\
siRE4gGTStqKwdpWsXoyGhMuyAVJOHBgqyvLNgonDkabeCBYW/8kTUr0wsJC+Wfm0bfuvn37Znbem9mR9303mJnf/Pb7ed95M7PDI5JIJPYJV5EC7e3t1N/fT62trdqViQCIu+bVgpIHEo/Hqbe3V/sdYVKHyWSS\
ZmZm8ilVA0oeyNjYmEnaVC2Xvr6+qg5fAOJAz4DU1dURGzFSqZRVqtMpAFIGyMjICC0vL9PExIRWKADiAYTNshYWFrRCARAOEFZcCKWtrY0GBgaUTYkBRACIE4rKZwqACALR5RQAqQCIDqcASIVAVDsFQCSAqHQK\
gEgCUeUUAPEBRIVTAMQnEBvK5OQkbW9vk991CoAEAMQJxc86BUACAhKUUwAkQCBBOAVAAgbi1ykAogCIH6cAiCIgsk4BEIVAZJwCIIqBVLqiBxANQFgXS0tLND4+zl08AogmIG5OSSQS1gGKwgtANAIRcQqAaAbC\
e6YASBWA2E6xDyeyDUl7+AKQMkDYYevm5mZHabA/Li4uUiaTsYLau8QA4gLE/hU7wajyYtv1hReDAiAOxQcHBymbzark4BkbQKom/X8dp9Npmpqasn4BIAYAYSnYp+4BBEAMUcCwNOCQsAKZnp62NtQOw8WmwT09\
PUo+ijaHsOMx7GppaaH6+nolH0Z10K2tLVpdXbW6UfV3mNqBdHd3U1NTk2rtlMRfW1uj2dlZAFGirkRQAJEQTWUTAFGprkRsAJEQTWUTAFGprkRsAJEQTWUTAFGprkRsAJEQTWUTAFGprkRsAJEQTWUTAFGprkRs\
AJEQTWUTAGHqrm8caPzQ0WC1logbeiC7X3xJm0PvUmRzh45cuki1588FAmVn9BO6P3yF9utrqGH0MtW82S8UN9RA9v/4k7InjhcJFTs/TLVXLwmJV67S7vD7tHF5pKi46fYdosdOcOOGG8j1OcqefbFEJD9Q3GCw\
DhqT31HklS4A8VRgfYM2Op6k3bt/BQJl58J7lPvwg5JYNccepaMry0LPqFA7hCm39+NNyp2J0172b19QysGINj5CsRtpij57musOViH0QPJQXn6J9u7dlYJSFkbrMYolrwvDAJAC+WWdEpQz7FTgECeUCpzi6Yxv\
vqXoM6eEhqnCSgDikEzUKUE7Aw7xuHctKB5OYU3dZlNR9syQdAaAcAYTC0pXF+39c09o2Ik+3EqxVKqiB7hbYAxZkk4pbBaEM+AQofv+wTrFwylBOQNABIGwavdfe4O2pg5elO+86l99nY58/VUF0byrYsjiSFlu\
NlXYrOHcBar7+EogUADEQ0YRGHbzoKAASBkg2+9cpM1rV0tK2QOcXW7bLEFAARAXIF4w2DrDWoeUWaf4hQIgDiA8GPZ2iNfi0Q8UACkAIgrDbrJ385eDxaPLLrEsFAB5oG6lMPJQPLZZZKAACBGVhcG2Q+bmuLu2\
nk55e4jqPv1IeEoceiBeX7s2zCa5MAqdstl91vfXwaEGsv/rb5TtOFk6tWXOuJGh6KmnhO9sayrMninPx103JBtXblHkice58cINZP4Hyr5wpkgkdiChEmc4FWazLzenNKa/p0jncwDiqcD6BuWePk07t1asatZG\
oYQzSqA4nFJ7soNiP/+EUyfc25GI2GG53dHPrKo1g/1Cw4pIXLrzO+1c+/wg7tBbFDle/EbQcjFCPWQJCau5EoBoFpzXHYDwFNJcDiCaBed1ByA8hTSXA4hmwXndAQhPIc3lAKJZcF53AMJTSHM5gGgWnNcdgPAU\
0lwOIJoF53UHIDyFNJcfSiCdnZ0Ui8U0SxlMd7lcjubn561gh+Y1scFIU/0o/3sgeLO12E2k7UXKYumgFoAYdg8ACIAYpoBh6cAhAGKYAoalA4cAiGEKGJYOHAIghilgWDpwCIAYpoBh6cAhAGKYAoalA4cAiGEK\
GJYOHAIghilgWDpwCIAYpoBh6ZQ4JB6PKzviYthnNy4d9h+1M5mMlVckkUjsG5dhiBMCEMPg/wuOfrZZ/RSywQAAAABJRU5ErkJggg==",im="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAB4AA\
AAVnCAYAAACzfHDVAAAAYHpUWHRSYXcgcHJvZmlsZSB0eXBlIGV4aWYAAHjaVcjJDYAwDEXBu6ughBfH+YnLQSwSHVA+Yrkwx7HtPHabHuEWrQ+lBBAZ6TMweBWoCwUH8quZH6VWFXVT696zxp12ARkVFEqn8wB8\
AAAACXBIWXMAAC4jAAAuIwF4pT92AADZLklEQVR42uzdd5hV9Z0/8M+dmcsUZmDovYOhKCiKYhR7JJuoSTCWGFI0WUxijBoTTXazVlyza4maYm9rTRSJigVsqCDNQhHBAogKCEgRMjMMU+7vj93sL8kqClLmnPt6\
PY+PeXZM9vP9vO8jZ+Y955xMfJLjorBrRMuSgmiViyjN1Ee2oSCyucbIBAAAAAAAAADbXaYgcoWNUZcrirpMbdRsysa69wbF+rggGrf439vSF7seF12aFUTnxvoosGIAAAAAAACAXacgoqEgF++/VRgr4r5o+Kh/\
pvD//F8uiII+LaPrum/EXzqui2b1ddHGKgEAAAAAAAB2rVxEQWMmWrQtjHZlA6N2w2tR84//zP8pgHu3ib6NBdG+zdqorK6KVUXZaB85j3sGAAAAAAAAaAoaG6OwIBdtyneP2PBabPzbr/1dAdx3VHRtyESHiIhc\
YzQrLo7WmVzkcjmPgAYAAAAAAABoSgpy0eIfS+D/LYD7fy3abC6Inn/7X2hsjELlLwAAAAAAAEDT9D8lcM1fHwddFBFxyAVR9M686PVp/gfqayKiJiLqLBMAAAAAAABgh8hGRGlEUekn/6PFEb3ikNgQk6O+KCJi\
6dzoksv83/cB/1X9xoiaJdmoWxlRV1dk2QAAAAAAAAA7QTZbH9muERX96v7n9t7/q6Exinq3i86LI94pjOOisHUu+uYykfmof7h+Y8Sa6aVRt74gGhs9DRoAAAAAAABgZ2lsLIi69QWxeUUmSjs0/vedwR8hk4uy\
dSfE+wVd6qOyMfMx7/mtj9jwUtbjngEAAAAAAAB2obrqolg7IxtR/9Ffb4wo7P5GtCwobRaVH/c/UvNmNuqqPfIZAAAAAAAAYFerqy6KmjezH/v1ktpoVZBr/PgCeMN7yl8AAAAAAACApmJLHW5jUVQWNDSP+Q3Z\
eLco4i9/+8X6teHRzwAAAAAAAABNSd3/dLn/oLAoqqIuVhXFxhhSGB/xqGjlLwAAAAAAAECTU1eTjaK/KXSLIv7SWB+bc5ko9YxnAAAAAAAAgATJFv393bz1EeV//c8F1gMAAAAAAACQDgpgAAAAAAAAgJRQAAMA\
AAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABI\
CQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAA\
AAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmh\
AAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAA\
AACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTA\
AAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAA\
AFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgA\
AAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABA\
SiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAA\
AAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJ\
BTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAA\
AACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEA\
BgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAA\
AJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAA\
AAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAA\
UkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAA\
AAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBK\
KIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAA\
AAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkF\
MAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAA\
AICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAG\
AAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAA\
kBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAA\
AAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABS\
QgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAA\
AAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKREkRUAAACwrUpLSwuGDRvWfMCAAS26du3avKysrLiioqKkZcuWzZs1a1bc\
vHnz0tLS0rJsNtusuLi4ebNmzUoLCgo+8/eijY2N9Zs3b66pra2tqqur21xTU1NdVVVVs2nTptqNGzdWbdiwoeYvf/nL5hUrVlQtWLBgw6xZs6pqamoaJQYAAEDaKYABAACIiIghQ4aUHnTQQW379u3bql27dq3a\
t2/fpkWLFq2bN29eWVpa2qpZs2bNCwsLm2ez2fLCwsLyoqKi8sLCwtKknK+hoaG6vr6+qqGh4S91dXV/aWhoqNq8eXNVTU3NuqqqqvUbNmxYu2rVqjWrV69e99Zbb6177rnnPpgzZ06NTwYAAABJogAGAADIA8OG\
DWt+xBFHdBwwYECnLl26dGjdunXHFi1adCgtLe1YUlLSvlmzZq0KCgqK07yDwsLCssLCwrKIaPdp/zuNjY21mzdvXrdp06ZVNTU172/YsGHl2rVr31+2bNnKBQsWrHjyySffnzVrVpVPGAAAAE1Fpuexsd9HfaF+\
ZcSal0ptCAAAIAE6deqUPf744zvtueeeXbp3796lbdu2XSorKzuXlpZ2KS0t7VBYWFhhSztGQ0PDxpqampU1NTXL169fv+yDDz5Y9s477yybPXv2sj/96U8rVqxYUWdLAAAAbE9t9q6Jog4f/TUFMAAAQEJks9nM\
t7/97Y4jRozo1bdv397t2rXrXl5e3rWsrKxzcXFx+4gosKUmp7G2tnZVTU3Nso0bNy5btWrV0tdff/2tJ598cvG999672noAAADYFgpgAACAhPne977X6a9Fb/v27Xu1bNmyV1lZWa8kvXOXLauvr9/wl7/8ZdG6\
desWL1u2bNHChQsX/fGPf1w8derUjbYDAADAliiAAQAAmqhsNps59dRTuxx66KH9+/Tp87n27dv3Ly8v719UVOSRzXlq06ZNKzZu3Pj6+++//8abb775xqOPPvrG3XffvcpmAAAA+CsFMAAAQBNx6qmndvniF784\
qHfv3v3btWv3uYqKis8VFhaW2wxbUl9fv37Dhg1vfPDBB68vXrz4jccee2z+jTfeuNxmAAAA8pMCGAAAYBc45phjWn/rW9/aq3///kPatGnTv6Kiop9HOLO9NDQ0VG/cuPGtNWvWLFy4cOGcO+6445WHHnporc0A\
AACknwIYAABgJzjjjDO6f+lLX9qrV69eg1u3bj2orKysR0RkbIadJFddXb103bp18xcvXjz30UcffeXqq69+x1oAAADSRwEMAACwnZWWlhb86le/2u3QQw8d1r17931btmw5qLCwsMxmaEoaGhqqP/zww/nvvPPO\
zGeeeWbW2LFj36ipqWm0GQAAgGRTAAMAAGwHP/7xj7t+9atf3bdXr15D27Ztu1c2m21jKyRJXV3dmg8++OCVRYsWvfznP/95xh/+8IdltgIAAJA8CmAAAIBtcOKJJ7Y75ZRTDujXr9+w1q1bD81ms61shTSpq6tb\
t3bt2pfffPPNWbfccsvUe++9d7WtAAAANH0KYAAAgE+hoqKi4IILLhg0YsSI/bp27bpfy5YtB2YymUKbIR/kcrmGDz/8cP6777474/nnn59x4YUXvrZx40aPiwYAAGiCFMAAAAAf4/jjj2/7/e9//8D+/fsf2Lp1\
630KCgpKbAUiGhsbN61fv37eW2+9NeWGG2545u67715lKwAAAE2DAhgAAOB/ZLPZzAUXXPC5I4888sDu3bsfWFFRsVtEFNgMbFl1dfWSd999d8qsWbNmnnvuuS+vW7euwVYAAAB2DQUwAACQ10pLSwsuvfTSQYcc\
csjBXbt2HVFWVtbDVmDb1dbWrnr//fdfmDp16uRf/vKXL65evbreVgAAAHYeBTAAAJB3Bg0aVHrBBRd8fs899zywQ4cOBxQVFbWwFdj+Ghsba9euXTtrzpw5T59//vmTX3755WpbAQAA2LEUwAAAQF4YNmxY8/PO\
O+/gIUOGHOZ9vrDz/W0ZfNFFFz07a9asKlsBAADY/hTAAABAarVq1arwyiuv3HfEiBEjO3TocFBhYWGZrcCu19DQUP3+++8/O2XKlIk/+clPZm7cuLHRVgAAALYPBTAAAJAqrVq1Kvztb3+7/3777Xd4x44dRxQW\
FpbbCjRdDQ0NG99///0pM2bMeOqHP/zhC8pgAACAz0YBDAAApMJZZ53V45vf/OaRvXr1GllaWtrVRiB5ampq3l28ePHEO++8c9LVV1/9jo0AAABsPQUwAACQWMOHDy+/6KKLvjB48OCjW7RoMdBGID0+/PDDV+fN\
mzfhvPPOe3L69Ol/sREAAIBPRwEMAAAkSqtWrQpvuOGGQ/bbb79/atOmzX6ZTCZrK5BeuVyubs2aNTNmzJjx2JgxYyavW7euwVYAAAA+ngIYAABIhB//+Mddv/e9732lZ8+e/1RcXNzWRiD/1NbWfvD2228/dsst\
tzz029/+9l0bAQAA+L8UwAAAQJNVUVFRcO21137+4IMPPrZ169b7ZTKZAlsBIqJxzZo1M59//vnxp5122hR3BQMAAPx/CmAAAKDJOeWUUzqefvrpx/bu3ftL2Wy2jY0AH6e+vn7j0qVLH/vd7373x+uvv36ZjQAA\
APlOAQwAADQJ2Ww2c+uttx5wyCGHnNC6deu9I8LdvsDWaFy7du1L06ZN+/OPfvSjZ1evXl1vJQAAQD5SAAMAALtU//79S6655pp/2nPPPY8tLy/vayPAZ1VTU7NswYIF488999wHp06dutFGAACAfKIABgAAdomf\
//znPU855ZQTu3btemRhYWGZjQDbW2NjY92KFSuevOWWW+689NJLF9kIAACQDxTAAADATuMxz8Cusn79+rlPP/30f5188slT6+rqcjYCAACklQIYAADY4fr27Vv8hz/84a+Pee5nI8CuUlNT8+68efPu/8EPfvDg\
woULN9kIAACQNgpgAABghxkyZEjpNddc89XBgwefWFxc3MFGgKaitrZ21dy5c+/5yU9+8uc5c+bU2AgAAJAWWyqAPYoNAADYJqNHj+4wb968n06ZMuXRYcOGnaH8BZqa4uLi9sOGDTtjypQpj86bN++nJ510Untb\
AQAA0s4dwAAAwFY599xze33/+9//dufOnY/IZDJZGwGSIpfL1S1fvvzJG2644fbLLrvsbRsBAACSyiOgAQCAz+y8887r+53vfOfbHTt2PDyTyRTaCJBUuVyuYcWKFU/cdNNN//XrX/96sY0AAABJowAGAAC22WWX\
XTboG9/4xg9at249zDaAtFm7du2su++++9pzzjnnNdsAAACSQgEMAABsNcUvkE8UwQAAQJIogAEAgE9N8Qvks7Vr18665557rvv5z38+3zYAAICmaksFcGHlwOj6UV9orIqoWZG1PQAAyBO/+MUvet9xxx3nHHro\
oT8pLS3tYiNAPiotLe2y7777HvP973+/X1lZ2ZIpU6assxUAAKCpKetcHwXlH/01BTAAAOS5M844o/u99957zpe//OWflZeX94qIjK0AeS5TXl7e8+CDDx71/e9/v3dEvDVjxowPrQUAAGgqFMAAAMD/ceKJJ7a7\
7777fjJq1Kh/KS8v7xOKX4B/lCkvL+99+OGHj/rWt77VfvXq1Qvnz59fbS0AAMCutqUC2DuAAQAgzwwdOrTs+uuvP6l///4nFRYWltkI20NjY2Ns2rQpqquro6amJurr62PTpk2xefPmqK+vj+rq6qivr4/NmzfH\
pk2boqGhYZv/fxUWFkZJSUk0a9YsioqKoqysLIqKiqJZs2ZRUlISRUVFUVpa+r9/FRQUCIjtoqGhoeq11167a8yYMffMmTOnxkYAAIBdZUvvAFYAAwBAnujUqVP2nnvuGbXXXnudnM1mK22Ej9PQ0BAbN26MDRs2\
/J+/Nm7cGBs3boyamprYtGlTbNq0KWpqaqK2trbJnqe4uDhKSkqitLT0f/9eUVERFRUV0aJFi//zV0VFRRQWFvog8LHq6urWvvjii7eceOKJf169enW9jQAAADubAhgAAPLcXXfdddAXv/jF00tLS7vZRn7L5XKx\
YcOGWLt2baxbty7Wrl37d3+tW7cuNmzYkPd7atGiRbRu3TpatWoVrVu3jjZt2vzvf27dunW0aNHCh4morq5e+sgjj1zzne98Z6ptAAAAO5MCGAAA8tTVV189+MQTTzyzoqJioG3kj8bGxli5cmUsX748Pvjgg1i9\
evX//n3t2rXR2NhoSZ9RYWFhtGrVKtq1axdt27b937937tw5OnTo4LHTeWbDhg3z77333qvOPPPMebYBAADsDApgAADIM1/72tfaXHrppad27979qIjQRKVUQ0NDrFq1KlasWBHvv//+//595cqVTfqRzGlXXFwc\
HTp0iI4dO0bnzp2jY8eO0alTp2jXrp1HS6dYLpdrfOeddx76+c9/fv2ECRPW2QgAALAjKYABACBP9OrVq9ldd931jT322OM7hYWFZTaSHh9++GG88847sXTp0njvvfdixYoVsXr16mhoaLCchCgsLIz27dtHp06d\
olu3btG9e/fo3r27x0mnTENDQ9W8efNu++Y3v/nHJUuWbLYRAABgR1AAAwBAHrjrrrtG/NM//dOZJSUlXWwj2davXx9Lly6Nd955539L3w8//NBiUqqysvJ/y+C//tWqVSuLSbiamppljz322G9Gjx49xTYAAIDt\
TQEMAAAp9qtf/arPD3/4w5+1atVqL9tIno0bN8aSJUvirbfeikWLFsV7770XmzZtspg8V1JSEl27do0+ffpE3759o3fv3lFeXm4xCbRu3bqXr7322ivGjh27yDYAAIDtRQEMAAApNGjQoNI77rjju7vttttJBQUF\
WRtJhtWrV8ebb74ZixcvjiVLlsTy5cujsbHRYtiigoKC6Ny5c/Tu3Tt69+4d/fr1i7Zt21pMQjQ2Nta98cYbd33rW9+6ff78+TU2AgAAfFYKYAAASJHS0tKCBx988Jj99tvvn7PZbBsbaboaGhri7bffjrfeeisW\
LFgQS5YscXcv201FRUX06tUr+vbtG3379o2ePXtGYWGhxTRhdXV1a2bMmHHjV77ylYdqamr85gcAALDNFMAAAJASp59+erdf/vKX51ZWVu5jG03T6tWr47XXXouFCxfGm2++GRs3brQUdooWLVpE3759Y8CAATFw\
4EB3CDdh69evf/E//uM//vPqq69+xzYAAIBtoQAGAICEGzRoUOm99977w969ex+byWTc4teErF+/PubNmxcLFiyIN954Q+FLk9GiRYvo169fDBgwIPbYY4+orKy0lCYkl8s1LF68eNyJJ554rcdCAwAAW0sBDAAA\
CXbNNdcMOemkk35RVlbWyzZ2vVwuF++++27MnTs3XnvttViyZIl3+NLkFRQURK9evWLQoEExePDg6Natm6U0EdXV1UvuvvvuX//kJz+ZYxsAAMCnpQAGAIAEOuqoo1r99re//VmHDh0Ot41da9OmTTF79uyYO3du\
LFy4MKqqqiyFRGvevHn0798/Bg8eHHvuuWeUlJRYyi62cuXKp04//fTLJ0yYsM42AACAT6IABgCAhBk3btwRRxxxxFnZbLaNbewaVVVVMXfu3Jg7d27Mnz8/amtrLYVUKi4ujoEDB8bgwYNj8ODBUV5ebim7SF1d\
3ZqnnnrqqlGjRj1hGwAAwJYogAEAICFOOeWUjhdddNEvW7duvZ9t7HwrV66MWbNmxdy5c+Odd96JXC5nKeSdzp07x9577x3Dhg2LDh06WMgusHbt2hnnnXfepbfccsv7tgEAAHwUBTAAADRxpaWlBU899dQ3Bw8e\
/L2CggLPYt2JVqxYES+99FK89NJLsXz5cguBv/HXMnjvvfeOTp06WchO1NjYuGnu3Lk3H3744XfV1NR40TgAAPB3FMAAANCEjR49usOll176yzZt2gy3jZ1j/fr18eKLL8bMmTNj6dKlFgKfQs+ePWPfffeNYcOG\
RYsWLSxkJ1mzZs0L55577q/vvvvuVbYBAAD8lQIYAACaoIqKioKJEyd+c/Dgwd8vKCgotpEda8OGDfHiiy/G9OnTlb7wGfXo0SOGDx8ew4YNi4qKCgvZwdwNDAAA/CMFMAAANDGnnHJKx7Fjx/5rZWXlMNvYcerr\
6+PVV1+NGTNmxLx586Kurs5SYDvKZrMxZMiQ2HfffWP33XePwsJCS9mB1q5dO+MXv/jFv995550rbQMAAPKbAhgAAJqIbDabeeKJJ47fZ599fuSu3x0jl8vFwoULY/r06TF79uzYtGmTpcBOUFpaGkOGDInhw4fH\
gAEDLGQHaWhoqJ42bdo1Rx555J9tAwAA8pcCGAAAmoDjjz++7ZVXXvmr1q1be9fvDrBmzZqYNm1azJw5M1audHMc7EodO3aMz3/+87H//vt7X/CO+3fetDPPPPOScePGfWAbAACQfxTAAACwi9100037HXvssf9W\
XFzc1ja2n1wuF6+99lo8//zzMW/evKivr7cUaEKKiopizz33jBEjRsTnPve5yGQylrId1dbWrvrjH/948Q9+8INZtgEAAPlFAQwAALvIkCFDSu+///5zunTp8k+2sf2sXbs2Jk+eHNOnT48PP/zQQiABKisrY8SI\
EXHIIYdEeXm5hWxHy5Yte+zrX//6f86ZM6fGNgAAID9sqQAurBwYXT/qC41VETUrsrYHAADb6IILLtjt97///VVt2rQZZhvbx+LFi2P8+PFx9913xxtvvBG1tbWWAgmxadOmeOONN+LZZ5+NtWvXRps2bTweejtp\
0aJFv5NOOumg0tLSuc8+++xaGwEAgPQr61wfBR/zu7XuAAYAgO0sm81mJk2a9PVhw4b9pKCgwG9VfkZ1dXUxY8aMeOaZZ+K9996zEEiRfv36xSGHHBJDhw6NgoICC/mMGhsbN8+YMeOaL37xi+Pq6upyNgIAAOnl\
EdAAALCTHH/88W2vuuqqCyorK/exjc9mzZo18dRTT8XUqVNj06ZNFgIpVlFREZ///OfjsMMOi8rKSgv5jNavXz/r9NNPv3DcuHEf2AYAAKSTAhgAAHaC22677fNf+9rXzstms5W2se0WLVoUjz/+eMybNy9yOTew\
QT4pKiqKIUOGxBFHHBG9e/e2kM+grq5u3QMPPHDRySefPM02AAAgfRTAAACwA1VUVBQ8/fTTpwwcOPCUTCbjGabbIJfLxauvvhpPPvlkLFy40EIgz2UymRgwYEAcccQRMWjQIAvZ9n+3Ns6fP/+Www8//JaNGzc2\
2ggAAKTHlgrgwsqB0fWjvtBYFVGzwuvKAABgS0488cR2EyZMuLx79+5fzmQyGRvZOo2NjTFr1qy49dZb48knn4wPPvC0UuC/rV69OmbMmBFz5syJ0tLS6NSpU/jX7NbJZDKZ9u3bD/3+978/dPny5TNfffXValsB\
AIB0KOtcHwXlH/O9gDuAAQBg29x66637H3vssRcWFRW1sI2tU1NTE0899VQ8++yzsWHDBgsBPlGLFi3i4IMPjsMPPzxKS/28YmvV19d/OG7cuPNPPvnk6bYBAADJ5xHQAACwHWWz2cyzzz77rSFDhvzAI5+3zqZN\
m2Ly5Mnx1FNPKX6BbdKiRYs47LDD4pBDDlEEb6VcLtfwyiuvXHfooYfeWVdX5yXrAACQYApgAADYTo455pjW11133cWVlZV728ant2HDhnj88cdjypQpUVtbayHAZ1ZcXBwHHnhgfPGLX4wWLTyIYWusWbNm2re/\
/e3zn3nmGb+JAwAACeUdwAAAsB1cfvnlu1900UW/LS8v72cbn05VVVVMmDAhbrnllnjzzTejoaHBUoDtoqGhIZYsWRLPPfdc1NTURI8ePSKb9XOMT6OsrKzb17/+9SPbtm0774knnlhtIwAAkMDreu8ABgCAz+bh\
hx/+8qGHHnpOQUFBsW18sk2bNsUzzzwTTzzxRFRVVVkIsMOVl5fHkUceGYccckgUF/tX9afR2Ni46emnn/71Mccc87htAABAsngENAAAbKN27doVTZ48+YxevXodZxufrK6uLp5++umYOHGi4hfYJSoqKuKLX/xi\
HHzwwe4I/pQWLVr0x4MOOuiadevWeUwDAAAkhEdAAwDANjj22GPbPvzww7/p2LHjobaxZXV1dfHkk0/GddddF3Pnzo26ujpLAXaJzZs3x2uvvRbPPfdcRET06NEjCgsLLWYLWrduvfv3vve9fd9+++1pCxYsqLYR\
AABo+rb0CGgFMAAAfITLL7989wsuuOB3zZs372UbH6+xsTGmTJkS119/fbzyyiuKX6DJ2Lx5cyxYsCCmT58excXF0a1bt8hkMhbzMUpKSjp8+ctfPrJt27ZzvBcYAACaPu8ABgCArTB+/Pgjv/CFL/xLQUFBiW18\
vAULFsT48eNj6dKllgE0eT169IivfOUrMWjQIMvYgsbGxpqJEydecuyxxz5pGwAA0HR5BzAAAHwK7dq1K3ruued+1qNHj6/axsdbtGhR3H///bF48WLLABKnV69ecdxxx0WfPn0sYwuWLl3654MOOujy1atX19sG\
AAA0Pd4BDAAAn2DYsGHNn3766V936tTpC7bx0TZs2BD33Xdf/PGPf4y1a9daCJBI69evj2nTpsW6deuiZ8+eUVLiYQ8fpbKysv+3v/3t/lOmTJmyfPlyz/cHAIAmxjuAAQBgC372s5/1uP76669t0aKF54J+hJqa\
mhg/fnzcfPPN8fbbb0cul7MUINFyuVy888478cwzz0RVVVX07t07slk/A/lHZWVl3U488cTD6+rqZkyfPv1DGwEAgCZ0va4ABgCAj3bFFVfscdZZZ11dXFzcwTb+Xi6XixkzZsR1110XCxYsiMbGRksBUqWxsTGW\
LFkSM2bMiPLy8ujSpUtkMhmL+RvZbLbFQQcddHibNm1mP/HEE6ttBAAAmoYtFcDeAQwAQN6aNGnSqAMOOODsTCZTaBt/b9GiRXHPPffEu+++axlA3ujWrVucdNJJ0bt3b8v4B7lcrm7y5Mm//vKXv/yIbQAAwK63\
pXcAK4ABAMg7paWlBTNnzjyzT58+x9vG39uwYUOMGzcuZsyY4VHPQF7KZDKx3377xde//vWoqKiwkH+waNGiP+27775X1dTUeCwEAADsQgpgAAD4H926dctOnjz5V506dRppG/9fLpeLqVOnxp///OfYuHGjhQB5\
r6KiIkaNGhX777+/x0L/g+XLlz9+6KGHXvLuu+/W2QYAAOwaWyqAvQMYAIC8MXz48PInnnjiynbt2o2wjf/vnXfeiWuvvTaee+652Lx5s4UARMTmzZtjzpw58dprr0XPnj2jRYsWlvI/Kioq+n7rW98aMnXq1Ofe\
e+89f3AAAMAusKV3ACuAAQDIC9/+9rc73n777X9o0aLFANv4b1VVVXHXXXfFvffeG+vXr7cQgI+wbt26eP7552P9+vWx2267RVFRkaVERElJSefjjjvuoA8++GDKK6+88hcbAQCAnUsBDABAXjv//PP7XXzxxX8o\
KSnpbBv/bfr06XHttdfGokWLLAPgU3jnnXdi2rRp0bp16+jc2R8nERHZbLbyC1/4whElJSUvTp48eY2NAADAzqMABgAgb/3ud7/b60c/+tFVRUVFrWwjYs2aNXHzzTfHpEmTora21kIAtkJtbW289NJL8c4770Tf\
vn2jtLQ073dSWFhYNnz48C/26dNn4UMPPbTMpwQAAHYOBTAAAHnp1ltv3f+b3/zmfxYWFjbP913kcrl4/vnn4/rrr4/ly5f7cAB8BitXroxp06ZFRUVFdOvWLTKZTF7vo6CgIDto0KBDBw0atOiBBx54xycEAAB2\
vC0VwJmex8Z+H/WF+pURa17ym6wAACTTww8//KXDDjvsXzKZTN6/rPGDDz6I22+/Pd544w0fDIDtbMCAAfGtb30r2rRpk/e7yOVyjVOmTPn1yJEjH/LJAACAHavN3jVR1OGjv6YABgAgdV555ZXTPve5z30r3/fQ\
0NAQjz32WDz++ONRV1fngwGwg2Sz2Tj66KPjC1/4QhQUFOT9Pl5//fU79tprr9/7ZAAAwI6jAAYAIC9ks9nMyy+/fFafPn2Oz/ddvPvuu3HbbbfFe++954MBsJN069YtvvOd70S3bt3yfhdLliy5f5999rmypqam\
0ScDAAC2PwUwAACpV1paWjBr1qyzevfufVw+7yGXy8WTTz4ZDz74oLt+AXaBbDYbxxxzTBxxxBF5fzfw0qVLHxg6dOjlSmAAANj+FMAAAKRar169mk2ePHlsu3btDsrnPaxcuTJuueWWePvtt30oAHaxnj17ximn\
nBIdOnTI6z2sXr16yiGHHPIvS5Ys2exTAQAA28+WCuDCyoHR9aO+0FgVUbMia3sAADRpQ4cOLXvqqacub9Omzf75uoNcLhfPPPNMXH/99bF27VofCoAmYP369TFlypQoKSmJnj17RiaTycs9NG/evPtJJ500ZPLk\
yc+sWLHCoykAAGA7KetcHwXlH/01BTAAAIk1ZMiQ0kceeeSKVq1a7Z2vO6iuro7bb789nnjiiWhs9IRNgKaksbEx5s+fH++//34MGDAgstn8/DlLaWlpp6997WuDn3rqqadXrlxZ75MBAACfnQIYAIDUOfTQQ1s8\
+OCDv2/ZsuUe+bqDOXPmxNVXX+2RzwBN3PLly+OFF16Ijh075u0joUtLSzudcMIJ+7/00ktPv/3227U+FQAA8NkogAEASJVhw4Y1v++++37TsmXLQfl4/vr6+hg/fnz88Y9/jNpaP0MHSILNmzfHiy++GJs3b47d\
dtstCgoK8m4HxcXFbY866qg9n3vuuaeXL1/ucdAAAPAZKIABAEiNI488snLcuHG/b9GixcB8PP97770XV111VcyZM8eHASCBFi1aFC+//HL069cvWrRokXfnLykp6XDcccftP2fOnGcWLVq0yScCAAC2jQIYAIBU\
OPLIIyvvvPPO35aXl++Wj+d/+umn48Ybb4wPP/zQhwEgwf7yl7/ECy+8ECUlJdGrV6+8O3+zZs3aHHXUUfspgQEAYNspgAEASLxjjz227W233faH5s2b98m3s1dVVcXNN98cTz31VDQ2NvowAKRAY2NjzJ8/P5Yt\
WxYDBgyIZs2a5dX5mzVr1uaYY4458M0333xm4cKFNT4RAACwdRTAAAAk2qGHHtritttuuzofy9+33347rrnmmli8eLEPAkAKvf/++/HKK69Enz59orKyMq/Ons1mK4888sh9Zs6c+dTSpUs3+zQAAMCnpwAGACCx\
jjjiiJb33nvvteXl5f3y6dy5XC4mTZoUN998c1RVVfkgAKRYVVVVTJ06NbLZbPTp0ycymUzenL24uLjtV7/61c+/8sorTy1evLjWpwEAAD4dBTAAAIl06KGHtrj33nt/l2/lb3V1ddx0000xefLkyOVyPggAeSCX\
y8WCBQvi3Xffjd133z2y2fz5mUyzZs1aH3300fvNmDHjSXcCAwDAp6MABgAgcYYOHVo2fvz4qysqKgbk07mXLVsWV111lUc+A+SplStXxiuvvBKf+9znoqKiIm/O3axZszZHH3300GeeeebJFStW1PkkAADAlimA\
AQBIlCFDhpQ++uij17Rs2XL3fDr31KlT49prr42NGzf6EADksaqqqpg+fXq0bds2unTpkjfnLikpaT9q1KihTz755JMrV66s90kAAICPt6UCuMB6AABoSjp16pSdMGHCv1dWVu6RL2dubGyMcePGxR133BF1dW56\
AiCitrY2br755hg/fnw0NjbmzbkrKyv3mDBhwr9369bNXQkAALCNFMAAADQZrVq1Kpw+ffolbdq02T9fzlxdXR2/+93vYtKkSd73C8DfyeVy8fjjj8fvf//7qK6uzptzt2nTZv8pU6Zc0qpVq0KfAgAA2HoKYAAA\
moSKioqC2bNnX9KuXbuD8uXMS5cujYsuuijmz5/vAwDAx3r11VfjoosuiqVLl+bNmdu1a3fQ7Nmz/72iosLPrgAAYCu5iAYAoEmYOXPmz9q1a3dIvpz35ZdfjiuuuCLWrVsnfAA+0bp16+KKK66Il19+OW/O3K5d\
u4Nnzpz5M+kDAMDWUQADALDLvfjii2N69OgxKh/Omsvl4oEHHogbbrghamtrhQ/Ap1ZbWxs33HBDPPDAA3nz2oAePXqMevHFF8dIHwAAPj0FMAAAu9SkSZO+NnDgwFPy4ax1dXVx8803x8SJE73vF4BtksvlYuLE\
iXHLLbdEXV1dXpx54MCBJ0+aNOlr0gcAgE9HAQwAwC7z6KOPHnXggQeekw9nXbduXfz617+OWbNmCR6Az2zmzJnx61//Ol9eJZA58MADz3n00UePkjwAAHyywsqB0fWjvtBYFVGzImtDAADsEDfeeOO+Rx999EWZ\
TKYw7Wddvnx5XHXVVbFy5UrBA7DdbNiwIWbPnh0DBw6MioqKtB8307179/179uz56sMPP7xc+gAA5LuyzvVRUP7RX1MAAwCw011xxRV7fPe7372qoKCgWdrPOmfOnPjtb38bGzduFDwA2111dXVMmzYtOnfuHB07\
dkz1WTOZTOHuu+9+eJs2bV6aNGnSKukDAJDPFMAAADQZZ5xxRvef/exnvy0sLCxP+1knTJgQd999d9TX1wsegB2moaEhXnrppchms9G3b99UnzWTyRTttddeB/3lL395dubMmRukDwBAvlIAAwDQJBx00EEVf/jD\
H64pLi7ulOZz5nK5eOCBB+Kxxx4TOgA77c+eBQsWRF1dXfTv3z8ymUxqz1pQUFBywAEHDJs+ffqkpUuXbpY+AAD5aEsFcIH1AACwMwwaNKj0vvvuu7qsrKxXms9ZV1cX1113XUyaNEnoAOx0EydOjOuvvz7q6upS\
fc6ysrJef/rTn67u379/idQBAODvKYABANjhKioqCh577LGLKyoqBqb5nNXV1XHNNdfE7NmzhQ7ALvPKK6/ElVdeGVVVVak+Z4sWLQZOnDhxbEVFhZ9vAQDA33CBDADADjdz5syftW3b9sA0n3HdunVx2WWXxRtv\
vCFwAHa5xYsXx2WXXRZr165N9TnbtWt34MyZM38mcQAA+P8UwAAA7FBPPvnkqB49eoxK8xlXrVoVV1xxRSxfvlzgADQZK1asiCuuuCJWrlyZ6nP26NFj1KRJk0ZJHAAA/lth5cDo+lFfaKyKqFmRtSEAALbZjTfe\
uO+XvvSlCzOZTGp/8fDdd9+NK6+8MtatWydwAJqc6urqmDVrVvTv3z8qKytTe85u3boN79mz57yHH37Yb2MBAJAXyjrXR0H5R39NAQwAwA5x3nnn9T311FOvLigoKE7rGV977bW45pprorq6WuAANFmbN2+OGTNm\
RI8ePaJ9+/apPGMmkykYNGjQIYWFhVOee+45v5UFAEDqKYABANipjjrqqFb/8R//8YdmzZq1SusZX3755bj++uujrq5O4AA0eQ0NDfHSSy9Fp06dolOnTqk8Y0FBQXbYsGGfnz9//qQ33nhjk9QBAEizLRXA3gEM\
AMB21a1bt+wNN9zwnyUlJR3TesYpU6bEjTfeGPX19QIHIDHq6+vjxhtvjKlTp6b2jCUlJZ1uuOGG/+jWrZu7GgAAyFsKYAAAtqunn376XyorK/dI6/kmTZoUd955ZzQ2NgobgMRpbGyMO+64I5588snUnrGysnLw\
008//UtpAwCQrxTAAABsN88///w3unTp8k9pPd/EiRNj3LhxkcvlhA1AYuVyubj//vtTXQJ36dLlS88+++yJ0gYAIB95BzAAANvFTTfdNPzII488L5PJZNJ4vsceeyzGjx8vaABS47XXXotmzZpF3759U3m+zp07\
79urV695Dz/88DJpAwCQNlt6B7ACGACAz+wXv/hF7x/+8IdXFxQUNEvj+R544IF45JFHBA1A6ixYsCDq6upiwIABqTtbJpPJDBo06ODGxsbnpk6dul7aAACkiQIYAIAd5oADDqj43e9+99tmzZq1TeP5xo0bF5Mm\
TRI0AKm1aNGi2Lx5cwwcODB1ZysoKMjut99+w5577rnH33vvvc3SBgAgLbZUAHsHMAAA2yybzWbuvPPOfyktLe2exvNNmDBB+QtAXpg0aVI89NBDqTxbaWlpj3vuuedfstlsRtIAAOQDBTAAANvs+eef/06HDh0O\
TePZHn744Xj44YeFDEDeeOSRR+LPf/5zKs/WoUOHw5599tlvSxkAgHygAAYAYJvcd999hw8ePPjUNJ7t/vvvjwkTJggZgLzz2GOPxX333ZfKs+25554/+NOf/nSYlAEASDvvAAYAYKudccYZ3ceMGXN5QUFBcdrO\
NnHixHjkkUeEDEDeWrx4cWSz2ejbt2/ajpbp06fPvn/5y18mz5w5c4OkAQBIsi29A1gBDADAVhk2bFjzG2+88Q/NmjVrl7azPfroo6l99CUAbI2FCxdGUVFR9OvXL1XnKigoKD7wwAP3e/LJJx9dsWJFnaQBAEiq\
LRXAHgENAMBWuffee39ZWlraPW3nevzxx+PBBx8UMAD8jz//+c8xceLE1J2rtLS0x3333fdLCQMAkFYKYAAAPrVJkyaN6tSp0xEpPFeMHz9ewADwD8aPHx+TJ09O3bk6der0hUmTJn1VwgAApJFHQAMA8Kmcd955\
fU888cR/z2QyRWk618yZM+Puu+8WMAB8jNdeey06duwYnTt3TtW5unbtuk9BQcHzzz333DopAwCQNN4BDADAZ3LEEUe0vOKKK67NZrOVaTrXyy+/HDfffHPkcjkhA8DHyOVyMXv27OjSpUt06tQpNefKZDJF++yz\
z/CpU6c+9u67726WNAAASeIdwAAAbLNsNpu55ZZb/q2kpKRjms61YMGCuPnmm6OxsVHIAPAJGhsb4+abb44333wzVecqLS3tcvfdd5+fzWYzUgYAIC0UwAAAbNGkSZO+3rZt2wPTdKZly5bFDTfcEPX19QIGgE+p\
rq4urr322li+fHmqztWuXbsDH3/88VESBgAgLTwCGgCAj3XZZZcN+upXvzo2k8mk5hcH33///bjyyiujqqpKwACwlerq6uLll1+OIUOGRHl5eWrO1aVLl31LS0unPvPMM2ukDABAEngENAAAW61///4lJ5988q8y\
mUxRWs60YcOG+P3vfx8bN24UMABso40bN8bvfve7VP15WlBQkP3hD394ft++fYslDABA4q9vrQAAgI/y4IMPnl1WVtYrLeeprq6O3/zmN7Fq1SrhAsBntGrVqrjyyiujuro6NWcqKyvr8/DDD58lXQAAkk4BDADA\
/zF+/Pgju3XrdnRazlNfX5/KdxYCwK60fPnyuO6666K+vj41Z+rRo8dXx40bd4R0AQBIMgUwAAB/53vf+16nI4444py0nCeXy8Vtt90Wb7zxhnABYDt7/fXX47bbbotcLpeaMx155JHnfvvb3+4oXQAAkkoBDADA\
/6qoqCi4+OKLLywsLCxPy5nGjx8fs2bNEi4A7CCzZs2Khx56KDXnKSwsrPj1r399QUVFhZ+bAQCQSC5kAQD4XxMnThxdWVk5OC3nef7552PixImCBYAd7LHHHosXXnghNeeprKzc89FHHz1RsgAAJFFh5cDo+lFf\
aKyKqFmRtSEAgDxxwQUX7DZq1KgLM5lMYRrO8+qrr8Ytt9ySqkdSAkBT/7O3d+/e0a5du1Scp2PHjkNzudxzU6ZMWSddAACamrLO9VHwMc/wcwcwAADRt2/f4h//+McXZzKZVPwG4HvvvRc33HBDNDY2ChcAdpKG\
hoa47rrrYtmyZak4T0FBQfbss88e27dv32LpAgCQqGtZKwAAYPz48T8qKyvrkYazbNiwIX7/+99HbW2tYAFgJ9u0aVP8/ve/j40bN6biPGVlZb3GjRs3RrIAACSJAhgAIM/ddNNNw/v06XN8Gs5SX18f1157baxd\
u1awALCLrFmzJq699tqor69PxXn69ev3jd///vdDJQsAQFIogAEA8thBBx1Uceyxx/5rRGTScJ477rgjFi9eLFgA2MUWLVoUd955Z1qOU/CNb3zj34YNG9ZcsgAAJOIC1goAAPLXzTfffFZxcXG7NJxl4sSJMX36\
dKECQBMxbdq0mDRpUirOUlJS0unOO+88Q6oAACSBAhgAIE/913/914FdunT5UhrO8tprr8Wf//xnoQJAEzN+/PhYsGBBKs7SrVu3o2+66abhUgUAoKlTAAMA5KEvfelLlV/5yld+lYazrFixIq6//vpobGwULAA0\
MY2NjXHdddfFihUr0nCczHHHHfergw46qEKyAAA0ZQpgAIA8dPXVV5+ezWYrk36OmpqauPbaa2PTpk1CBYAmatOmTXHttddGTU1N4s+SzWbb3njjjT+RKgAATZkCGAAgz9x6663Du3Tp8uWknyOXy8Utt9wSK1eu\
FCoANHErV66MW2+9NXK5XOLP4lHQAAA0dQpgAIA8MnTo0LKvfvWrv0jDWSZMmBBz584VKgAkxJw5c+Kxxx5LxVlGjRr1i6FDh5ZJFQCApkgBDACQR+64444fFRcXd0z6OV5++eV45JFHBAoACfPQQw+l4he4SkpK\
Ot5xxx0/lCgAAE2RAhgAIE9cfvnlu/fs2XNU0s/xwQcfxB133JGKR0gCQL7J5XJx2223xZo1axJ/lp49ex57+eWX7y5VAACaGgUwAEAe6NatW/a73/3uv2YymURf/9XX18cNN9wQ1dXVQgWAhKqqqoobb7wx6uvr\
E32OTCZT8N3vfvdX3bp1y0oVAICmRAEMAJAHxo8ff0pZWVmvpJ/jnnvuiaVLlwoUABJuyZIlcd999yX+HGVlZT3Hjx9/ikQBAGhKFMAAACn385//vOeAAQNGJ/0c06dPjylTpggUAFJi8uTJMWPGjMSfY8CAAaN/\
/vOf95QoAABNhQIYACDFstls5qyzzjo3k8kk+tGEK1asiLvvvlugAJAyd911V6xYsSLRZ8hkMtmzzjrr3Gw2m5EoAABNgQIYACDFxo0b98XKysq9knyG2trauOGGG6K2tlagAJAyf/1zfvPmzYk+R2Vl5V7jxo0b\
KVEAAJoCBTAAQEoNHz68/OCDDz4t6ee4//77Y/ny5QIFgJRavnx5jBs3LvHnGDFixI+HDRvWXKIAAOxqCmAAgJS69dZbT8tms22TfIYZM2bEc889J0wASLnJkyfHzJkzE32G4uLitrfffvtp0gQAYFdTAAMApNBV\
V121R48ePb6S5DOsXLky7rrrLmECQJ64++6744MPPkj0GXr27PnVK664Yg9pAgCwKymAAQBSprS0tOAb3/jGT5N8rdfY2Bi333679/4CQB6pqamJ2267LRobG5N8jIJvfvObZ5aWlvqZGwAAu+6i1AoAANJlwoQJ\
X6uoqBiQ5DOMHz8+Fi1aJEwAyDNvvvlmPPjgg4k+Q4sWLQY9+OCDx0gTAIBdRQEMAJAiRx55ZOWwYcN+kOQzzJ07N5544glhAkCemjhxYixYsCDRZxg+fPiPjjjiiJbSBABgV1AAAwCkyBVXXHFyUVFRRVLnr6qq\
ijvvvDNyuZwwASBP5XK5uP3226O6ujqxZygqKmrxm9/85mRpAgCwKyiAAQBS4vzzz+/Xu3fv45J8httvvz0+/PBDYQJAnlu3bl3cfvvtiT5D7969jz///PP7SRMAgJ1NAQwAkALZbDZz6qmn/jyTyST2+m769Okx\
Z84cYQIAERExe/bsmDFjRmLnz2QyBaeeeurPs9lsRpoAAOxMCmAAgBT44x//eERlZeXgpM6/du3auPfeewUJAPyde+65J9atW5fY+SsrKwf/6U9/+oIkAQDYmRTAAAAJ17dv3+JDDjnkR0k+w9133x01NTXCBAD+\
Tk1NTdx9992JPsPBBx/8o759+xZLEwCAnUUBDACQcHfdddc3S0pKOiV1/smTJ8e8efMECQB8pLlz58azzz6b2PlLSko63nPPPd+SJAAAO4sCGAAgwb70pS9VDhw48KSkzr9mzZoYP368IAGALXrggQdizZo1iZ2/\
f//+Jx111FGtJAkAwM6gAAYASLArrrji1MLCwvIkzp7L5eK2226LTZs2CRIA2KJNmzbFbbfdFrlcLpHzFxYWll1++eU/kCQAADuDAhgAIKF+8Ytf9O7evftXkjr/s88+G2+88YYgAYBP5Y033ojnn38+sfN369bt\
6F/96ld9JAkAwI6mAAYASKgf/vCHP8pkMom8nvvggw/igQceECIAsFXGjRsX69atS+TsmUym4NRTT/2xFAEA2NEUwAAACXTdddcNa9eu3YFJnD2Xy8Udd9wRtbW1ggQAtsqmTZvizjvvTOz8bdq02f+mm27aT5IA\
AOxICmAAgIQpLS0t+NrXvnZ6Uud/4YUXYuHChYIEALbJq6++GjNmzEjs/Mccc8zpFRUVfiYHAMAO42ITACBhbr/99oMrKip2S+LsGzZsiHHjxgkRAPhM7r///qiqqkrk7OXl5X3/67/+6wgpAgCwoyiAAQASpKKi\
ouCwww47Nanz33vvvYn9YS0A0HRs2LAh7r///sTOf9BBB/1zq1atCiUJAMCOoAAGAEiQ+++//+iysrKeSZx9zpw58dJLLwkRANguXnjhhViwYEEiZy8tLe32xz/+8StSBABgR1AAAwAkRN++fYv33Xfff07i7LW1\
tXHvvfcKEQDYru6+++6oq6tL5Oz77bffKf379y+RIgAA25sCGAAgIW6++eZRxcXFbZM4+yOPPBJr164VIgCwXa1atSoee+yxRM6ezWbb3njjjV+TIgAA25sCGAAgAYYOHVq21157fSeJs7/33nvxxBNPCBEA2CEm\
TpwYK1asSOTsQ4YM+c7QoUPLpAgAwPakAAYASIBrr732xKKiosqkzZ3L5eKee+6JxsZGIQIAO0R9fX3cddddkcvlEjd7UVFR5bXXXnuCFAEA2J4UwAAATdwBBxxQMWDAgG8kcfYZM2bEW2+9JUQAYId6880348UX\
X0zk7AMGDPjG8OHDy6UIAMD2ogAGAGjirrrqqhOKiooqkjb3pk2b4oEHHhAgALBT3H///VFbW5u4uYuKilpcffXV7gIGAGC7UQADADRhBx10UEX//v0Teffvww8/HB9++KEQAYCdYv369TFhwoREzj5w4MBvHHDA\
ARVSBABge1AAAwA0Yf/5n/95bGFhYfOkzb1q1aqYPHmyAAGAnerpp5+O1atXJ27uwsLC8ssuu2yUBAEA2B4UwAAATdQBBxxQMWjQoNFJnP3uu++O+vp6IQIAO1V9fX3cddddiZx99913/+bQoUPLpAgAwGelAAYA\
aKIuv/zyYwsLC8uTNvfcuXNjwYIFAgQAdokFCxbE3LlzEzd3UVFRi9/97ndflyAAAJ+VAhgAoAkaOnRo2aBBgxL37t+6urr405/+JEAAYJf605/+FHV1dYmbe/fdd//mkCFDSiUIAMBnoQAGAGiCfvOb33ylqKio\
ZdLmfu655xL53j0AIF1Wr14dzz33XOLmLioqann11VcfLUEAAD4LBTAAQBPTq1evZoMHD/5m0uaurq6ORx55RIAAQJPwyCOPRHV1deLmHjJkyLe6deuWlSAAANtKAQwA0MTcdNNNxxQXF7dN2twTJkyIqqoqAQIA\
TUJVVVUifzmtuLi43a233uouYAAAtpkCGACgCWnVqlXhXnvtdVLS5l61alU8++yzAgQAmpTJkyfHqlWrEjf30KFDR7dq1apQggAAbAsFMABAE3LLLbccXlJS0jlpcz/44INRX18vQACgSamvr48HH3wwcXOXlJR0\
vummmw6VIAAA20IBDADQRGSz2cwBBxzw7aTNvWjRonjppZcECAA0SS+99FIsXrw4cXOPGDHiO9lsNiNBAAC2lgIYAKCJuOaaa/YuLy/vm7S5H3roocjlcgIEAJqkXC6XyLuAy8vL+1111VV7SRAAgK2lAAYAaCK+\
8pWvfDdpM8+bNy8WLlwoPACgSVu4cGG8+uqrrg8BAMgLCmAAgCbgsssuG1RZWblPkmbO5XIxfvx44QEAifDAAw8k7qklrVu33veSSy7pLz0AALaGAhgAoAkYNWrUCUmbefbs2bFs2TLhAQCJsGzZsnjllVcSN/cJ\
J5xwovQAANgaCmAAgF3sn//5nzt37NjxiCTN3NjYGA888IDwAIBEGT9+fDQ0NCRq5k6dOn1h9OjRHaQHAMCnpQAGANjFfvSjH30tk8kk6rps2rRpsWrVKuEBAImyatWqeOGFFxI1cyaTKfzpT386SnoAAHxaCmAA\
gF1o0KBBpX369Plqkmaur6+PCRMmCA8ASKQJEyZEXV1dombu27fvV/r27VssPQAAPg0FMADALnTZZZcdXlRUVJGkmadOnRpr164VHgCQSOvXr48pU6YkauaioqLK3/zmN0dIDwCAT0MBDACwi2Sz2cy+++57UpJm\
rqurc/cvAJB4jz76aOLuAt5///1PymazGekBAPBJFMAAALvI1VdfPbSsrKx3kmaeMmVKbNiwQXgAQKJt2LAhnn/++UTNXFZW1ueqq67aS3oAAHwSBTAAwC7y5S9/+bgkzVtfXx8TJ04UHACQCo8//nji7gL+0pe+\
dLzkAAD4JApgAIBdYPTo0R3atm07IkkzT5s2LdatWyc8ACAVPvzww5g+fXqiZm7fvv2I0aNHd5AeAABbogAGANgFfvrTn47KZDKFSZm3vr4+HnnkEcEBAKnyyCOPRH19fWLmzWQyhT/96U+/JjkAALZEAQwAsJN1\
6tQp26dPn6OTNLO7fwGANFq3bl1MmzYtUTP36dPnmE6dOmWlBwDAx1EAAwDsZFddddUB2Wy2dVLmbWxsjEmTJgmOVOvYsWN06OCJmgD5aNKkSdHY2JiYebPZbOurrrrqAMkBAPBxFMAAADvZiBEjvp6keV988cVY\
tWqV4Ei1Ll26xIUXXhinnXZadO3a1UIA8siqVavipZdecj0JAEBqKIABAHaiM844o3tlZeXeSZk3l8vFxIkTBUdeyGQyMXjw4PjVr34VY8aMcUcwQB55/PHHI5fLJWbeysrKvc8444zukgMA4KMogAEAdqJTTjnl\
qxGRScq8CxYsiPfee09w5JVMJhN77713XHjhhTFmzJho3769pQCk3HvvvRcLFy5M1B9X/3NdCQAA/4cCGABgJ+nVq1ezXr16fTlJM3v3L/nsr0XwBRdcECeffHK0bdvWUgBSLGnXPb169fpyr169mkkOAIB/pAAG\
ANhJrrjiioOLiopaJmXeBN4JAztEYWFhDB8+PC688MIYPXp0VFZWWgpACi1YsCCWLVuWmHmLiopaXnnllYdIDgCAf6QABgDYSYYPH/6VJM2btHfhwY5WVFQUI0aMiEsuuSRGjx4dLVu2tBSAFMnlcvH4448naub9\
9tvvK5IDAOAfKYABAHaC0aNHd6isrByalHnXrl0bL7/8suDgI/y1CL744ovjhBNOiBYtWlgKQEq89NJLsW7dusTMW1lZudfo0aM7SA4AgL+lAAYA2AlOP/30o5J07fXMM89EQ0OD4GALiouL47DDDouxY8fGqFGj\
oqyszFIAEq6hoSGeeeaZJI1c8D/XmQAA8P8vEq0AAGDHymazmX79+n05KfPW1tbGlClTBAefUnFxcYwcOTIuvfTSGDVqVJSWlloKQII9//zzUVtbm5h5+/Xr9+VsNpuRHAAAf6UABgDYwX7zm9/sWVJS0jkp886Y\
MSOqq6sFB1uppKQkRo4cGZdcckkcffTRUVJSYikACVRdXR0zZ85M0p8/na+44orBkgMA4K8UwAAAO9gXvvCFLyVl1lwuF08//bTQ4DNo3rx5HHXUUXHJJZfEyJEjI5vNWgpAwjz11FORy+USM++RRx75ZakBAPBX\
CmAAgB1oyJAhpZ07dz4iKfO+/vrrsWLFCsHBdlBeXh6jRo2KSy+9VBEMkDArVqyI119/PTHzdunS5fD+/ft79AQAABGhAAYA2KHGjh17aGFhYWJeCOruX9j+KioqYtSoUXHxxRfH4YcfHkVFRZYC4LpouyosLGz+\
H//xHwdLDQCACAUwAMAOteeeex6ZlFnXrl0b8+bNExrsIK1atYrjjz8+LrroohgxYkQUFPh2DKApmzdvXqxZsyYx8+61115HSg0AgAgFMADADnPMMce0bt269b5Jmfe5556LxsZGwcEO1qZNmxg9enRcfPHFimCA\
JqyxsTGee+65JP35MvyYY45pLTkAAPykAQBgBznzzDMPz2Qyibjeqq+vj6lTpwoNdqK2bdvG6NGj47zzzovhw4crggGaoBdeeCHq6+sTMWsmkyk844wzDpUaAAB+wgAAsIP079//C0mZdc6cObFhwwahwS7QqVOn\
OPnkk+Pf/u3fYu+9945MJmMpAE3Ehg0bYvbs2YmZd8CAAR4DDQCAAhgAYEf43ve+16mysnKPpMybpMcbQlp17tw5xowZE7/61a8UwQBNyPPPP5+YWSsrKwd/73vf6yQ1AID8pgAGANgBTj755CMiIhHtzcqVK+P1\
118XGjQRXbt2jTFjxsQ555wTgwcPthCAXez111+PlStXJmXczMknn3y41AAA8psCGABgB+jXr19iHv88ZcqUyOVyQoMmpnfv3nHaaafFOeecE/3797cQgF0kl8vFlClTknQd6jHQAAB5TgEMALCdnX766d0qKip2\
S8Ks9fX1MW3aNKFBE9anT58466yz4pxzzonddtvNQgB2gWnTpkV9fX0iZq2oqNjt9NNP7yY1AID8pQAGANjORo8efURSZp03b15s3LhRaJAAffr0ibPPPjvOPPPM6Nmzp4UA7EQbN26MefPmuR4FACARFMAAANtZ\
r169EvPetSQ9zhD4bwMGDIhf/vKXceaZZ0b37t0tBGAnmTp1apKuRw+TGABA/lIAAwBsR2eccUb38vLyvkmYdf369fHaa68JDRJqwIAB8S//8i9x2mmnRbdunvQJsKPNnz8/Pvzww0TMWl5e3u9HP/pRF6kBAOQn\
BTAAwHZ03HHHHZSUWWfMmBGNjY1CgwTLZDIxePDg+Nd//dcYM2ZMdOjQwVIAdpDGxsaYMWNGYub9xje+cYjUAADykwIYAGA76tOnz8FJmDOXyyXqMYbAlmUymdh7773jwgsvjDFjxkT79u0tBWAHeOGFF5J0XXqI\
xAAA8pMCGABgOznppJPat2zZcvckzLpkyZJYuXKl0CBl/loEX3DBBXHyySdH27ZtLQVgO1qxYkW8/fbbiZi1srJy0PHHH+8PAgCAPKQABgDYTr773e8eGBGZJMyapMcXAluvsLAwhg8fHhdeeGGMHj06KisrLQVg\
O5k+fXpSRi34/ve/f6DEAADyjwIYAGA72X333Q9Nwpz19fUxc+ZMgUEeKCoqihEjRsQll1wSo0ePjpYtW1oKwGc0c+bMqK+vT8SsAwcOPFRiAAD5RwEMALAdHHTQQRUtW7bcKwmzLly4MKqrq4UGeeSvRfDFF18c\
J5xwQrRo0cJSALZRVVVVvP7664mYtVWrVkOHDx9eLjUAgPyiAAYA2A7OPvvsz2cymaIkzOrxz5C/iouL47DDDouxY8fGqFGjoqyszFIAtkFSnqaSyWSy55577uclBgCQXxTAAADbwe67735AEuasra2NOXPmCAzy\
XHFxcYwcOTIuvfRSRTDANpg9e3bU1dUlYtY99tjjAIkBAOQXBTAAwGfUqlWrwnbt2u2fhFnnzZsXtbW1QgMiIqKkpCRGjhwZY8eOjaOPPjpKSkosBeBT2LRpU8ybNy8Rs7Zv337/iooKPwMEAMgjLv4AAD6jCy+8\
cPeioqKKJMz64osvCgz4P5o3bx5HHXVUXHLJJTFy5MjIZrOWAvAJZs2alYg5i4qKWlx88cWDJAYAkD8UwAAAn9GBBx6YiMfqVVdXJ+ZOFWDXKC8vj1GjRsWll16qCAb4BPPmzYuamppEzHrQQQd5DDQAQB5RAAMA\
fEZdu3YdnoQ5582bF/X19QIDPlFFRUWMGjUqLr744jj88MOjqKjIUgD+QV1dXbz66quJmLVLly77SwwAIH8ogAEAPoNTTjmlY3l5+W5JmPXll18WGLBVWrVqFccff3xcdNFFMWLEiCgo8C0kwN966aWXEjFnRUXF\
bieddFJ7iQEA5AffvQMAfAYnnnji55MwZ21tbcyfP19gwDZp06ZNjB49OsaOHasIBvgb8+fPj9ra2iSMmvnud7/7eYkBAOQH37UDAHwGn/vc5/ZLwpwLFy6Muro6gQGfyV+L4PPOOy+GDx+uCAby3ubNm2PhwoWJ\
mLVfv37DJQYAkB98tw4AsI1atWpV2Lp1672TMKvHPwPbU6dOneLkk0+Oc889NwYNGmQhQF6bPXt2IuZs06bN3hUVFX4WCACQB1z0AQBso/PPP39gYWFheVOfs76+PubMmSMwYLvr2bNn/OQnP4nzzjsv9t5778hk\
MpYC5J3Zs2dHfX19k5+zqKio4vzzzx8oMQCA9FMAAwBso/3333/fJMz5+uuvR01NjcCAHaZLly4xZsyYOOecc2Lw4MEWAuSV6urqeOONNxIx64EHHriPxAAA0k8BDACwjbp27ZqIxz/PnTtXWMBO0bt37zjttNPi\
nHPOif79+1sIkDeScr3VvXv3vaUFAJB+CmAAgG0wZMiQ0srKyj2a+py5XM7jn4Gdrk+fPnHWWWfFOeecE7vttpuFAKk3e/bsyOVyTX7Oli1b7jlo0KBSiQEApJsCGABgG5x55pl7ZjKZbFOfc9myZbFu3TqBAbtE\
nz594uyzz44zzzwzevbsaSFAaq1bty6WL1/e5OfMZDLZs846a4jEAADSrcgKAAC23tChQ4clYc558+YJC9jlBgwYEAMGDIgFCxbE+PHjY+nSpZYCpM68efOiS5cuTX7OffbZZ5+ImC4xAID0cgcwAMA26Nix4z5J\
mHP+/PnCApqMAQMGxC9/+cs47bTTolu3bhYCpEpSrrs6deq0j7QAANJNAQwAsJWOOOKIlhUVFf2a+pxVVVWxaNEigQFNSiaTicGDB8e//uu/xpgxY6JDhw6WAqTCW2+9FVVVVU1+zoqKis8deuihLSQGAJBeCmAA\
gK108sknD46ITFOfc/78+dHY2CgwoEnKZDKx9957x4UXXhhjxoyJ9u3bWwqQaI2NjbFgwYJE/Cv4u9/97h4SAwBILwUwAMBW2n333fdMwpze/wskwV+L4AsuuCBOPvnkaNu2raUAiZWU66/BgwfvKS0AgPQqsgIA\
gK3Trl27wU19xlwul5Q7UAAiIqKwsDCGDx8e++yzT0ybNi0mTJgQ69evtxggURYsWBC5XC4ymab9sJgOHToMlhYAQHq5AxgAYCsMGjSotGXLlgOa+pzvvfdebNy4UWBA4hQVFcWIESPikksuidGjR0fLli0tBUiM\
Dz/8MJYtW9bk52zZsuXA/v37l0gMACCdFMAAAFvhxz/+8aBMJtPkn6Li7l8g6f5aBI8dOzZOOOGEaNGihaUAibBw4cImP2Mmk8n+5Cc/GSAtAIB0UgADAGyFvffee88kzJmEHzwCfBrNmjWLww47LMaOHRujRo2K\
srIySwGatKT8Il5SrmsBANh63gEMALAVunbtOqSpz1hfXx9vvvmmsIBUKS4ujpEjR8bBBx8czz77bDz++ONRXV1tMUCT8+abb0Z9fX0UFTXtH7t16dJlT2kBAKSTO4ABAD6lioqKgoqKikFNfc4lS5bE5s2bBQak\
UklJSYwcOTLGjh0bRx99dJSUeIUl0LTU1tbG0qVLm/ycLVu2HFRaWupngwAAKeQiDwDgUzr77LP7FhYWNvlnj7722mvCAlKvefPmcdRRR8Ull1wSI0eOjGbNmlkK4HpsKxQWFpafffbZvaQFAJA+CmAAgE9p//33\
75+EOV9//XVhAXmjvLw8Ro0aFf/+7/8eI0eOjGw2aymA67FP6fOf//xAaQEApI8CGADgU+rRo8fuTX3G2traePvtt4UF5J2KiooYNWpUXHzxxXH44Yc3+XdvAum2ePHiRLySo1evXoOkBQCQPgpgAIBPqXXr1k3+\
DoklS5ZEQ0ODsIC81apVqzj++OPj4osvjhEjRkRBgW97gZ2voaEhlixZ0uTnbNOmjQIYACCFfCcMAPApDBkypLR58+a9m/qcb775prAAIqJ169YxevToGDt2rCIYcF32MZo3b95n0KBBpdICAEgX3wEDAHwKp556\
av9MJtPkr53eeustYQH8jTZt2sTo0aPjvPPOi+HDhyuCAddlfyOTyRT84Ac/+Jy0AADSxXe+AACfwuDBg5v84/Hq6+tj0aJFwgL4CJ06dYqTTz45/u3f/i323nvvyGQylgLsUIsXL07Eqzn23HPPgdICAEgXBTAA\
wKfQpUuXAU19xnfeeSfq6uqEBbAFnTt3jjFjxiiCgR2utrY23n333SRc53oPMABAyiiAAQA+hZYtW/Zv6jN6/DPAp9elS5cYM2ZMnHvuuTF48GALAfL2+iwJ17kAAGwdBTAAwCcYPnx4eUlJSeemPqfHPwNsvV69\
esVpp50W55xzTvTvrwMB8u/6rLS0tPPw4cPLpQUAkB4KYACAT/Ctb31rt4ho8s8IXbx4sbAAtlGfPn3irLPOinPOOSd22203CwG2i4T8gl7m29/+dj9pAQCkhwIYAOAT7L777k2+CVi7dm1s2LBBWACfUZ8+feLs\
s8+OM888M3r27GkhwGfy4Ycfxrp165r8nAMHDlQAAwCkSJEVAABsWadOnZr8D8TefvttQQFsRwMGDIgBAwbEggULYvz48bF06VJLAbb5Oq1Vq1audwEA2GkUwAAAn6CyslIBDJCnBgwYEP3794958+bFQw89FO++\
+66lAFtlyZIlsddeezX1613PvgcASBEFMADAFnTq1CnbvHnzXk19ziVLlggLYAfJZDIxePDg2GOPPeLll1+OBx98MFauXGkxQGqu05o3b967Xbt2RatXr66XGABA8nkHMADAFowZM6ZnJpPJNuUZGxsbPZoUYCfI\
ZDKx9957x4UXXhhjxoyJ9u3bWwrwiZYuXRqNjY1NesaCgoLsqaee2kNaAADp4A5gAIAt2Hvvvfs29RlXrlwZtbW1wgLYSf5aBO+5554xa9asmDBhQqxevdpigI9UW1sb77//fnTu3LlJzzls2LC+EbFIYgAAyecO\
YACALejRo0eTL4DfeecdQQHsAoWFhTF8+PC48MILY/To0VFZWWkpQGKv15Jw3QsAwKejAAYA2ILWrVs3+ff/vvvuu4IC2IUKCwtjxIgRcckll8To0aOjZcuWlgIk7notCde9AAB8Oh4BDQCwBc2bN+/Z1GdUAAM0\
kW+wi4pixIgRsd9++8WUKVPiscceiw0bNlgMEO+9914SrnsVwAAAKeEOYACAj9G/f/+SkpKSjk19TgUwQNPSrFmzOOyww2Ls2LExatSoKCsrsxTIc0m4XistLe3Ut2/fYmkBACSfAhgA4GOccMIJ3Zr69dK6deui\
qqpKWABNUHFxcYwcOTJ+/etfK4Ihz1VVVcX69eub+pgF3/zmN7tLCwAg+RTAAAAfY8iQIT2b+oxJeJwgQL77axE8duzYOProo6OkpMRSIA8l4botCde/AAB8MgUwAMDH6N69e8+mPqPHPwMkR/PmzeOoo46KSy65\
JEaOHBnNmjWzFMgjSbhuS8L1LwAAn0wBDADwMVq1atWjqc+4bNkyQQEkTHl5eYwaNSr+/d//PUaOHBnZbNZSIA8k4botCde/AAB8MgUwAMDHqKio6NXUZ1y+fLmgAJL750yMGjUqLr744jj88MOjqKjIUiDFknDd\
1rJly16SAgBIPgUwAMBHyGazmbKysq5NecbGxsZYtWqVsAASrlWrVnH88cfHxRdfHCNGjIiCAt+qQxqtWrUqGhsbm/SMJSUlXbPZbEZaAADJ5rtKAICPcNxxx7UrKCgobsozrl69Ourr64UFkBKtW7eO0aNHx9ix\
YxXBkEJ1dXXxwQcfNOkZCwoKio877rh20gIASDbfTQIAfITPf/7zXZr6jO+//76gAFKoTZs2MXr06Dj//PNj+PDhimBIkRUrVrgOBgBgh/NdJP+PvTuPr7I888d/nSwEkhD2HUQEUVRAoIiouCtq64Jabd1arVor\
bqO2tlXbaavTOu38Rqffdmpbu9rWpYogsqgFRXCttAIKArJDgAAJBLKQ5JzfH8WO4+DOcp6T9/v18jWvTv657ut6hNvnk/t+AICd2G+//bL+xVcSXiAC8PF17do1Lr300rj99ttj2LBhkUq5lRWSLgn7tyTsgwEA\
eH8FWgAA8H917txZAAxAVujevXtceeWVsXr16njiiSdi9uzZkclkNAYSKAn7tyTsgwEAeH8CYACAnWjXrp0roAHIKj169Igrr7wyli5dGpMmTYo5c+ZoCiRMEvZvSdgHAwDw/gTAAAA7UVxc3D3baxQAAzRPffr0\
ibFjx8aSJUti/PjxsWDBAk2BhEjC/i0J+2AAAN6fbwADAOxESUlJz2yur7q6Ourq6gwKoBnbb7/94l/+5V/ia1/7WhxwwAEaAglQV1cX1dXV9sEAAOxWAmAAgHc5/PDDSwsKCtpmc40VFRUGBUBERPTt2zduvPHG\
uOGGG2LffffVEMhy2b6PKygoaDt8+PASkwIASC4BMADAu5x44oldsr3GDRs2GBQA/8uAAQPiG9/4Rtxwww3Ru3dvDQH7uE+yH+5qUgAAyeUbwAAA79KvX7+sD4DXr19vUADs1IABA+LAAw+MuXPnxoQJE2LlypWa\
AlkkCTe5HHDAAV0i4i3TAgBIJgEwAMC7dO/evXO21+gEMADvJ5VKxaBBg2LgwIExe/bsGD9+fKxbt05jwD4uZ/bDAAC8NwEwAMC7tG/fvlO21ygABuDDSKVSMWzYsBg6dGjMnj07HnvsMbdIwF6WhBPASdgPAwDw\
3gTAAADv0rp166w/8ZCEF4cAZI+3g+BDDz00XnnllZg4caK/S8A+LtH7YQAA3psAGADgXUpKSrL6xENjY2Ns3rzZoAD4yPLz8+Pwww+P4cOHx/PPPx8TJ06MqqoqjYE9aPPmzdHY2BgFBdn7Wi7b98MAALw/ATAA\
wLu0bNmySzbXV1lZGZlMxqAA+Njy8/Nj1KhRMXLkyHjhhRcEwbAHZTKZqKqqio4dO9oPAwCwWwiAAQDepaioKKuvvKusrDQkAHaJgoKCGDVqVIwYMSJmzpwZkydPji1btmgM7IH9XDYHwNm+HwYA4P3laQEAwP8Y\
Pnx4SX5+fkk21ygABmBXa9GiRRx//PFxxx13xNlnnx0lJSWaAs14P5efn18yfPhwfxAAACSUABgA4B2OOOKIDtleo+//ArC7FBUVxejRo+P73/9+nH322VFcXKwpsBsk4cr1JOyLAQDYOQEwAMA79O3bt1221+gE\
MAC729tB8B133BGnn356tGrVSlOgme3n9ttvv7YmBQCQTAJgAIB36NSpkwAYAHYoKSmJz3zmM3HnnXfG6NGjo0WLFpoCzWQ/l4R9MQAAOycABgB4hw4dOrTN9hqTcGUgALmlpKQkzj777PjOd74To0aNivz8fE2B\
HN/PJWFfDADAzgmAAQDeoaysrG221ygABmBvad++fVx00UVx5513xgknnBCFhYWaAjm6nysrK3MCGAAgoQTAAADvUFJS0j6b68tkMlFdXW1QAOxV7dq1i/POOy+++93vxqhRoyIvz+sF+CiSsJ8rLS0VAAMAJJT/\
QgMAeIfi4uK22VxfXV1dNDY2GhQAWeHtE8F33HGHIBg+gsbGxqirq7MvBgBgt/BfZgAA79CqVausPung9C8A2ahDhw5x0UUXxbe//e04/PDDBcGQA/u6oqIiJ4ABABLKf5EBALxDQUGBABgAPqauXbvGpZdeGt/6\
1rdi2LBhkUqlNAUSuq9r0aJFW1MCAEimAi0AAPgfhYWFZdlc39atWw0JgKzXrVu3uPLKK2P16tXxxBNPxOzZsyOTyWgMJGhfl+37YgAA3psAGADgnZujgoLW2VyfE8AAJEmPHj3iyiuvjKVLl8akSZNizpw5mgIJ\
2ddl+74YAID35gpoAIAdWrdunZefn98ym2sUAAOQRH369ImxY8fGLbfcEgMGDNAQSMC+Lj8/v1WrVq28OwQASCCbOACAHQYNGlQSEVn9scJt27YZFACJtd9++8UNN9wQX/va1+KAAw7QEJq1BOzr8gYPHlxsUgAA\
ySMABgDY4YADDijJ9hpramoMCoDE69u3b9x4441xww03xL777qshNEu1tbVZX2P//v1LTQoAIHl8AxgAYIeePXtm/QuuJLwoBIAPa8CAATFgwICYP39+jBs3LpYvX64pNBtJ2Nf16NGjxKQAAJJHAAwAsEOnTp0E\
wACwFwwYMCAOPPDAmDt3bkyYMCFWrlypKeS8JOzrunbtKgAGAEggATAAwA5lZWVZ/4Krrq7OoADISalUKgYNGhQDBw6M2bNnx4QJE2Lt2rUaQ85KQgDcpk0bV0ADACSQABgAYIeysjIngAFgL0ulUjFs2LAYOnRo\
zJ49O8aPHx/r1q3TGHKOABgAgN1FAAwAsENJSUlxttfoBDAAzcXbQfCQIUPi5ZdfjokTJ0ZFRYXGkDOSEAAnYX8MAMD/JQAGANihqKioKNtrrKmpMSgAmpW8vLw4/PDDY/jw4fH888/HE088EZWVlRpD4iUhAG7R\
okWRSQEAJI8AGABgh8LCwhbZXF86nY7t27cbFADNUn5+fowaNSpGjhwZL7zwQkycODGqqqo0hsTavn17ZDKZSKVSWVtjixYtWpgUAEDyCIABAHbI9gC4oaHBkABo9goKCmLUqFExYsSImDlzZkyePDm2bNmiMSRO\
JpOJhoaGyOaMtbCw0AlgAIAk/neTFgAA7NgYFRRk9QuuxsZGQwKAHVq0aBHHH398HHnkkfHMM8/E1KlTY9u2bRpDomR7AJzt+2MAAN5jH6cFAAA7NkZZ/oLL9c8A8H8VFRXF6NGj49hjj41nnnkmpkyZEjU1NRpD\
ImT7DS8FBQWugAYASCABMADA2xujLH/B5QpoAHhvbwfBRx11VEyfPj2efvrpqK2t1RiymgAYAIDdIU8LAAD+QQAMAMlXUlISn/nMZ+LOO++M0aNHZ/X1uiAABgBgdxAAAwDskO1XQAuAAeDDKykpibPPPjv+7d/+\
LUaPHh2FhYWagv3dR5Sfn9/SlAAAkkcADADw9sYoL88JYADIMa1bt46zzz47vve978UJJ5wgCMb+7iPIz8/3LwwAQAIJgAEAdkilUlm9N2psbDQkAPiY2rVrF+edd15897vfjRNOOCEKCgo0Bfu7D94f55sSAEDy\
CIABAHbI9gA4nU4bEgB8Qu3bt/9nEDxq1KjIy/NqBPu799kfp0wJACB5/FcOAMAOXnABQPPRoUOHuOiii+J73/ueIJi9JpPJZHuJ/sUAAEggmzgAgP+R1QFwAl4QAkDidOzYMS666KL41re+FYcffnj4fTDs796x\
Oc7yG3IAANg5mzgAgITsjQTAALD7dOvWLS699NL41re+FcOGDRMEs0dk+xXQeXl5/kUAAEigAi0AAPiHbH/BJQAGgN2ve/fuceWVV8ayZcviiSeeiDlz5mgKzXl/5/AIAEACCYABAHbIZDJOAAMAERGx7777xtix\
Y2PJkiUxYcKEmD9/vqZgfwwAQCIIgAEA/ocr7gCA/2W//faLG264Id56660YP358vPnmm5rCLpPtV0Cn3IUOAJBIAmAAgB2y/QVXtr8gBIBc1rdv37jxxhvjrbfeinHjxsWiRYs0hU/MFdAAANjEAQDsXln9Bs4B\
DADY+/r27Rs333xz3HDDDdG7d28NIdf3d75BAgCQQE4AAwDskO0nMATAAJA9BgwYEAMGDIj58+fHI488EitXrtQUcnF/5woaAIAEcgIYAGCHVCqVzvL6DAkAssyAAQPi1ltvjbFjx0bPnj01hJza32UScEc1AAD/\
lxPAAAD/QwAMAHysv6MHDRoUBx98cDz//PMxadKk2LRpk8aQ+P1dtv+CJAAAO+cEMADADul0dr/fEgADQHarr6+PioqK2LZtm2aQE/u7dDrtBDAAQAI5AQwA8D+cAAYAPrK6urp4+umnY9q0acJfcm1/5wQwAEAC\
CYABAP6HEw4AwIfW0NAQ06ZNiyeffDK2bt2qIXxkCfgGsAAYACCBBMAAADtkMpmsDoDz8ny9AwCywdvB71NPPRXV1dUaQs7u7wTAAADJJAAGANgh219wCYABYO9qbGyMGTNmxJNPPhmVlZUawieWn5+f9VtkUwIA\
SB4BMADADplMpiGb6yssLDQkANgL0ul0zJo1KyZPnhwbN27UEHaZgoLsfjXX1NTUaEoAAAncZ2oBAMA/NDY2bs/m+gTAALBnpdPpePnll2Py5Mmxdu1aDWGXa9GiRbb/O1BvSgAAySMABgDYoampSQAMAEQmk4nZ\
s2fH448/HuXl5RpCs93fNTY2CoABABJIAAwAsENDQ0NWv+ASAAPA7vV28PvEE0/E6tWrNYTdLtuvgM72G3IAAHiPfaYWAAD8gyugAaD5mjNnTkyaNCmWLl2qGewx2X4FtAAYACCZBMAAADs0NTU5AQwAzcyCBQti\
woQJ8dZbb2kG9nfv0tDQIAAGAEggATAAwA7Z/oJLAAwAu87ChQtj/PjxsXjxYs1gr8n2K6Cz/RckAQB4j32mFgAA/EO2B8AFBQWRl5cX6XTasADgY1q+fHmMGzcu5s+frxnsVXl5eVkfAG/fvt0JYACABBIAAwDs\
0NDQkPUnHFq1ahXbtm0zLAD4iFauXBmPPPKI4Jes2tclYH8sAAYASCABMADADrW1tXXZXqMAGAA+mnXr1sX48eNj9uzZkclkNISs2tdlu7q6ulqTAgBIHgEwAMAOW7du3ZrtNSbhRSEAZIP169fHY489JvjFvu4T\
qK6u3mpSAADJIwAGANihqqpKAAwACbdhw4Z4/PHH45VXXommpiYNwb7uE6isrHT1DABAAgmAAQB22LRpU9a/4GrZsqVBAcBOVFVVxcSJE+OFF16IxsZGDSHrJSEA3rRpkxPAAAAJJAAGANhh3bp1WR8AOwEMAP/b\
li1bYsKECYJfEicJ+7ry8nIBMABAAgmAAQB2WLZsmSugASAhqqurY/LkyTFz5syor6/XEBInCfu6pUuXCoABABJIAAwAsMP8+fOz/gRwcXGxQQHQrNXU1MSUKVPimWeeEfySaEnY173++uu+AQwAkEACYACAHRYs\
WFCXyWQaUqlUYbbW2Lp1a4MCoFmqq6uLp59+OqZNmxbbtsmkSL5s39el0+mGpUuXbjcpAIDkEQADALxDU1PTtoKCgrbZWp8AGIDmZvv27TF9+vR48sknY+tWt9GSO7J9X9fU1ORfOACAhBIAAwC8Q0NDw9ZsDoBL\
S0sNCYDm8ndyTJs2LZ566qmorq7WEHJOtu/rGhsb/YsHAJBQAmAAgHeor6+vbNWqVc9src8JYAByXWNjY8yYMSOefPLJqKys1BByVrbv6+rr66tMCQAgmQTAAADv0NDQkNVvmgXAAOSqdDods2bNismTJ8fGjRs1\
hJyX7fu6bN8XAwDw3gTAAADvUFdXV5XN9ZWWlkYqlYpMJmNYAOSETCYTr732Wjz++OOxatUqDaFZSKVSUVJSktU11tbWVpkUAEAyCYABAN5h27Ztm7K5vvz8/GjVqlXU1NQYFgCJlslkYvbs2fH4449HeXm5htCs\
tGrVKvLz87O6xq1btzoBDACQUAJgAIB3qK6u3pztNZaVlQmAAUist4PfiRMnxpo1azSEZqmsrCzra9y2bVuVSQEAJJMAGADgHaqqqjZle43t2rWLtWvXGhYAiTNnzpyYNGlSLF26VDNo1tq1a5f1NW7atMkJYACA\
LNbQWBgFjQ0REZFKRSavMJre/pkAGADgHSoqKqqyvcYkvDAEgHdasGBBTJgwId566y3NgITs5zZs2CAABgDIYoUFDf9MejMRqab0/+S+AmAAgHdYtWpV1r/oatu2rUEBkAgLFy6M8ePHx+LFizUD3iEJAfDq1aur\
TAoAIJkEwAAA77BgwYKsD4CdAAYg2y1fvjzGjRsX8+fP1wzYiST8Ql8S9sUAAOycABgA4B2eeOKJjZlMpimVSuVna41OAAOQrVauXBmPPPKI4Bc+QLb/Ql8mk2l64oknNpoUAEAyCYABAN6huro6vX379g1FRUVd\
srVGJ4AByDZr166NCRMmxOzZsyOTyWgIJHw/t3379g3V1dVpkwIASCYBMADAu9TV1a0XAAPAB1u/fn089thjgl/Isf1cXV3delMCAEguATAAwLvU1dVVtGnTJmvrKykpiRYtWsT27dsNC4C9oqKiIiZOnBivvPJK\
NDU1aQh8BEVFRVFcXJz1+2GTAgBILgEwAMC7bN26dV2XLll7ADhSqVR07Ngx1qxZY1gA7FFVVVUxceLEeP755wW/8DF17NgxUqlU1u+HTQoAILkEwAAA71JVVZX1Jx46deokAAZgj9m8eXM8/vjj8cILL0RjY6OG\
wCfcx9kPAwCwOwmAAQDeZf369Vn/zbMkvDgEIPm2bNkSU6ZMiZkzZ0Z9fb2GwC7QsWNH+2EAAHYrATAAwLusXr066088JOHFIQDJVVNTE1OmTIlnnnlG8Au7WBJ+kW/VqlUCYACABBMAAwC8y9///ves/+aZABiA\
3aG2tjYmT54czz77bNTV1WkINNN93KuvvioABgBIMAEwAMC7PPzww+t//OMfN6RSqcJsrbFz584GBcAus3379pg+fXpMnTo1tm3bpiGwG2X7CeB0Ot3w8MMPC4ABABJMAAwA8C7V1dXpurq68latWu2TrTV26NAh\
8vLyIp1OGxgAH1tDQ0NMmzYtnnrqqaiurtYQ2M3y8vKiQ4cOWV1jfX39mtraWptMAIAEEwADAOxEbW3tmmwOgAsKCqJdu3axceNGwwLgI2tsbIwZM2bEk08+GZWVlRoCe0j79u2joCC7X8fV1NSUmxQAQLIJgAEA\
dmLz5s2r2rdvn9U1duvWTQAMwEeSTqdj1qxZMXnyZH+HwF7av2W7LVu2rDQpAIBkEwADAOzEpk2bVvfp0yera+zWrVvMmzfPsAD4QG8Hv1OmTIkNGzZoCOzF/Vu227BhwxqTAgBINgEwAMBOrFixYvWwYcOyusYk\
vEAEYO/KZDLx0ksvxZQpU6K83K2usLd17do162tctWrVKpMCAEg2ATAAwE7Mnz9/9ZgxY7K6xiS8QARg78hkMjF79uyYOHFirFnjMB9kiyT8At+8efP8oQEAkHACYACAnRg3btyab37zm5mISGVrjU4AA7Azc+bM\
iSeeeCKWLVumGZBlEvALfJlx48atNikAgGQTAAMA7MTrr79e29DQsKmwsLBDttZYXFwcZWVlsWXLFgMDIBYsWBDjx4+PJUuWaAZkobKysiguLs7qGhsaGjYuWLCgzrQAAJJNAAwA8B62bt26vF27dh2yucauXbsK\
gAGauYULF8b48eNj8eLFmgFZLAm3t2zbtm25SQEAJJ8AGADgPVRVVS1t167d0GyusWfPnrFw4ULDAmiGli1bFo899ljMnz9fMyABevbsmfU1VlZWLjUpAIDkEwADALyHdevWLevTp09W15iEF4kA7ForVqyIRx99\
VPALCZOEfdvatWuXmRQAQPIJgAEA3sPChQuXHX744VldY69evQwKoJlYtWpVjB8/PubOnRuZTEZDIGGSsG9buHDhMpMCAEg+ATAAwHuYNm3a0ksuuSSra+zevXvk5+dHU1OTgQHkqHXr1sX48eNj9uzZgl9IqIKC\
gkR8A/jpp59eZloAADmw/9QCAICde+ihhzbcd999W/Pz80uzdjNXUBBdunSJNWvWGBhAjqmoqIiJEyfGyy+/HOl0WkMgwbp27RoFBdn9Gq6xsbH6kUce2WBaAADJJwAGAHgf27ZtW15WVnZwNtfYq1cvATBADqmq\
qoqJEyfG888/74YHyBFJ+P7vtm3blpsUAEBuEAADALyPLVu2LMv2ALhnz57x0ksvGRZAwm3evDkef/zxeOGFF6KxsVFDIIck4fu/W7ZsWWpSAAC5QQAMAPA+1q9fvyzbT2z06NHDoAASbMuWLTFlypSYOXNm1NfX\
awjkoCTs19avX7/MpAAAcoMAGADgfSxYsGDh0KFDs7rGfffdN1KpVGQyGQMDSJCampqYMmVKPPPMM4JfyGGpVCr23XffrK9z/vz5C00LACA3CIABAN7Ho48++uYFF1yQ1TWWlJRE586dY926dQYGkAC1tbUxefLk\
ePbZZ6Ourk5DIMd17do1WrVqlfV1/vnPf15kWgAAuUEADADwPiZNmlRVX1+/oaioqGM217nvvvsKgAGy3Pbt22P69OkxderU2LZtm4ZAM9GnT5+sr7G+vr7iySefrDItAIDcIAAGAPgAW7duXZTtAXCfPn3ipZde\
MiyALNTQ0BDTpk2Lp556KqqrqzUEmpkkXP+8detWp38BAHKIABgA4ANUVFQs7NChw8hsrjEJLxYBmpvGxsaYMWNGPPnkk1FZWakh0EwlYZ9WUVHh+78AADlEAAwA8AGWLl266MADD8zqGnv16hUFBQXR2NhoYAB7\
WTqdjlmzZsWkSZNi06ZNGgLNWGFhYfTs2TMR+13TAgDIHQJgAIAPMHPmzEWnnnpqdm/qCgqiZ8+esWzZMgMD2EveDn4nT54cGzdu1BAg9tlnn8jPz0/CfnexaQEA5I48LQAAeH+//OUvV6bT6bpsr7NPnz6GBbAX\
ZDKZePHFF+O73/1u3H///cJf4J+ScP1zOp2u++Uvf7nStAAAcocTwAAAH6C6ujpdXV29uE2bNodkc539+vWL6dOnGxjAHpLJZGL27NkxceLEWLNmjYYAO92fJWCvu7i6ujptWgAAuUMADADwIWzYsGFetgfA/fv3\
NyiAPeTVV1+NSZMmxapVqzQD2KlUKpWI/dmGDRvmmhYAQG4RAAMAfAiLFy9+o2/fvlldY1lZWXTu3DnWr19vYAC7yYIFC2L8+PGxZMkSzQDeV5cuXaK0tDQJ+9z5pgUAkFsEwAAAH8JTTz31+ujRo7O+zv33318A\
DLAbLFy4MMaPHx+LFy/WDOBD78uSYMqUKa+bFgBAbsnTAgCAD/aLX/xiTWNjY1W215mUF40ASbFs2bK4++674z/+4z+Ev8BHkoTv/zY0NFTee++9q00LACC3OAEMAPAhNDQ0ZDZv3jy/Q4cOI7O5TgEwwK6xYsWK\
ePTRR2P+fDejArm7L9uyZYs/5AAAcpAAGADgQ1q3bl3WB8AdO3aMNm3axObNmw0M4GNYtWpVjB8/PubOnRuZTEZDgI+lbdu20aFDh0Tsb00LACD3CIABAD6kefPmzTvooIOyvs4DDzwwXnrpJQMD+AjWrVsX48eP\
j9mzZwt+gV2yH0uCuXPnzjMtAIDcIwAGAPiQ/vznP88/77zzsr7OAw44QAAM8CFVVFTEuHHjBL/ALt+PJcHDDz/sBDAAQA4SAAMAfEgTJ06srK2tXdGqVat9srnOgw8+2LAAPkBVVVVMnDgxnn/++WhqatIQYJdK\
wq0xNTU1yydNmlRlWgAAuUcADADwEWzYsOHvvXr1yuoAuG3bttG1a9dYu3atgQG8y+bNm+Pxxx+PF154IRobGzUE2OW6desWbdu2TcS+1rQAAHKTABgA4CNYuHDha7169Toj2+scMGCAABjgHbZs2RJTpkyJ5557\
LrZv364hwG6TlO//Lly48O+mBQCQmwTAAAAfwcSJE/9+wgknZH2dBx54YEyfPt3AgGavpqYmpkyZEs8880zU19drCLDbDRgwIBF1jh8//u+mBQCQmwTAAAAfwb333rv6Bz/4wfqioqLO2VznAQccEHl5eZFOpw0N\
aJZqa2tj8uTJ8eyzz0ZdXZ2GAHtEXl5e9O/fP+vrrK+vX3ffffeVmxgAQG4SAAMAfESVlZVzu3btmtXHgFu1ahX77LNPLFu2zMCAZqWuri6efvrpmDZtWmzbtk1DgD1qn332iVatWmV9nZs2bZpjWgAAuUsADADw\
ES1dunR2tgfAERGDBg0SAAPNRkNDQ0ybNi2eeuqpqK6u1hBgr+2/kuCtt976m2kBAOQuATAAwEc0ffr0v48cOTLr6xw4cGBMmDDBwICc1tDQEM8991w8+eSTUVlZqSHAXt9/JcG0adP+bloAALlLAAwA8BH9x3/8\
x9JbbrmlOj8/v3U219mrV68oKyuLLVu2GBqQc9LpdMyaNSsmTZoUmzZt0hBgrysrK4tevXplfZ2NjY1b7rnnnmUmBgCQuwTAAAAfUW1tbXrDhg1/7dKly3HZXGcqlYqBAwfGrFmzDA3IGW8Hv5MnT46NGzdqCJA1\
Bg4cGKlUKuvr3Lhx4yu1tbVpEwMAyF0CYACAj+Gtt956JdsD4IgQAAM5I51Ox8svvxxTpkyJ8vJyDQGyct+VBIsWLXrFtAAAcpsAGADgYxg/fvwrRxxxRNbXedBBB0VBQUE0NjYaGpBImUwmZs+eHRMnTow1a9Zo\
CJCVCgoK4qCDDkpErY888ogAGAAgx+VpAQDAR/fjH/94ZX19/fpsr7OoqCj69etnYEAivfrqq3HHHXfEz3/+c+EvkNX69esXRUVFWV9nXV1d+b333rvaxAAAcpsTwAAAH9OGDRte6dGjx6ezvc5BgwbFggULDAxI\
jCVLlsSECRNi/vz5mgEkwuDBgxNR5/r1653+BQBoBgTAAAAf07x5815OQgA8bNiwePjhhyOTyRgakNXefPPNmDBhQixevFgzgMRIpVIxdOjQRNQ6d+7cl0wMACD3CYABAD6m++677+XRo0dnIiKVzXW2bds2evfu\
HcuWLTM0ICstW7YsHnvsMSd+gUTq06dPtG3bNgmlpu+9996/mhgAQO4TAAMAfEwTJ06s3Lp165LS0tK+2V7rkCFDBMBA1lmxYkU8+uijgl8g0YYMGZKIOqurqxc+/fTTm00MACD3CYABAD6B8vLyl/fff/+sD4AH\
Dx4c48aNMzAgK6xcuTImTJgQc+fOdT09kHhJ+f7vmjVrfP8XAKCZEAADAHwCM2fOfG7//ff/fLbX2a1bt+jWrVuUl5cbGrDXrFu3LsaPHx+zZ88W/AI5oWfPntGlS5dE1DpjxoznTAwAoHkQAAMAfAK33Xbba5dc\
ckl1fn5+62yvdciQIQJgYK9Yv359PPbYY4JfIOck5frnxsbGzbfddts8EwMAaB4EwAAAn0BlZWXThg0b/tqlS5fjsr3WQw89NCZNmmRowJ78MzKeeOKJeP7556OpqUlDgJxz6KGHJqLOioqKV6qrq9MmBgDQPAiA\
AQA+oXnz5s1MQgDcu3dv10ADe0RVVVVMnDgxXnjhhWhsbNQQICd17949evbsmZT9quufAQCakTwtAAD4ZP77v/97VkQk4kTFpz71KQMDdpstW7bEQw89FLfffns899xzwl8gpw0fPjwRdWYymfTdd9/9gokBADQf\
TgADAHxCkyZNqtqyZcuCsrKyg7K91uHDh8fjjz9uaMAuVVNTE1OmTIlnnnkm6uvrNQTIealUKg477LBE1Lply5bXp0+fvsXUAACaDwEwAMAusHz58lkDBw7M+gC4S5cu0atXr1i5cqWhAZ9YbW1tTJ48OZ599tmo\
q6vTEKDZ6N27d3Ts2DEx+1QTAwBoXgTAAAC7wLPPPvvCwIEDr0hCrcOGDRMAA59IXV1dPP300zFt2rTYtm2bhgDNzrBhwxJT61/+8pcXTQwAoHnxDWAAgF3g1ltvnV9fX782CbUefvjhkUqlDA34yBoaGmLq1Klx\
6623xuOPPy78BZqlJF3/XFdXt/rWW29dYGoAAM2LE8AAALtAQ0NDZs2aNc/16dPns9lea7t27aJPnz6xZMkSgwM+7J9xMW3atHjqqaeiurpaQ4Bmbb/99ou2bdsmotbVq1fPNDEAgOZHAAwAsIs8++yz05IQAEdE\
HHHEEQJg4AOl0+mYNWtWTJo0KTZt2qQhABFx5JFHJqbW6dOnTzMxAIDmxxXQAAC7yC233PJaQ0NDZRJqHT58eLRo0cLQgJ1Kp9Px3HPPxW233Rb333+/8Bdgh6KiovjUpz6ViFobGho23HLLLXNNDQCg+XECGABg\
F6murk6Xl5c/t88++5yR7bW2bNkyDj300Hj55ZcNDvindDodL7/8ckyZMiXKy8s1BOBdhgwZEkVFRYmodc2aNc/V1tamTQ0AoPkRAAMA7EIvvvjiM0kIgCMiRo4cKQAGIiIik8nE7NmzY+LEibFmzRoNAXif/VNS\
zJo161kTAwBongTAAAC70O233/7KOeecszU/P78022sdMGBAtG/f3tWu0My9+uqrMWnSpFi1apVmALyPjh07xgEHHJCIWhsbG6u/8Y1v/NXUAACaJwEwAMAutHLlyob169fP6tat2+hsrzWVSsXhhx8ekyZNMjho\
hubMmROTJ0+OJUuWaAbAh3D44YdHKpVKRK3r16+fVVFR0WhqAADNU54WAADsWq+++mpirts77LDDDAyamTfffDP+/d//PX7yk58IfwE+pFQqFSNGjEhMva+88sozpgYA0Hw5AQwAsIvddNNNz5166qnV+fn5rbO9\
1m7dukX//v1j4cKFBgc5btmyZfHYY4/F/PnzNQPgIzrggAOic+fOiai1sbFxy4033jjL1AAAmi8BMADALrZy5cqG8vLyGT179vx0Euo9+uijBcCQw5YvXx7jxo0T/AJ8wv1SUpSXlz9TXl7eYGoAAM2XABgAYDeY\
MWPGUxdccEEiAuAhQ4ZE69ato7q62uAgh6xcuTImTJgQc+fOjUwmoyEAH1ObNm3i0EMPTUy9zz777FOmBgDQvPkGMADAbvDVr371lYaGhk1JqLWgoCCOOOIIQ4McsW7duvj5z38ed955Z8yZM0f4C/AJjRw5MvLz\
8xNRa0NDw8abbrrpVVMDAGjenAAGANgNKisrm1atWjW9T58+5ySh3qOPPjqefPJJQREk2Pr16+Oxxx6L2bNn+3cZYBdJpVIxatSoxNS7cuXKadXV1WmTAwBo3pwABgDYTaZNm5aY6/c6duwYAwYMMDRIoA0bNsSv\
f/3r+Nd//dd49dVXhb8Au9CAAQOiY8eOian36aefftLUAAAQAAMA7CZf+9rX5tTX11ckpd6jjjrK0CBBqqqq4v77749vf/vb8eKLL0ZTU5OmAOxiRx55ZGJqra+vX/eNb3zjdVMDAMAV0AAAu0ltbW16xYoVT++/\
//6fT0K9hx56aLRt2zaqqqoMD7LYli1bYsqUKfHcc8/F9u3bNQRgN2nbtm0MGTIkMfUuX778qdraWtc/AwDgBDAAwO70xz/+cUJSas3Pz4/jjjvO0CBL1dTUxKOPPhq33XZb/OUvfxH+Auxmxx57bOTn5yel3Myv\
f/3rCaYGAECEABgAYLe66667llZXV89PSr1HH310tGjRwuAgi7wd/H7jG9+IqVOnRn19vaYA7GYtWrSIo48+OjH1btmy5Y177rlnhckBABDhCmgAgN3u9ddfn3T44YcPSEKtxcXFcdhhh8XMmTMNDvayurq6ePrp\
p2PatGmxbds2DQHYgw477LAoKSlJTL3z5s17wtQAAHibE8AAALvZ9773vanpdLohKfWecMIJkUqlDA72koaGhpg6dWrceuut8fjjjwt/AfawVCoVJ5xwQmLqTafT27/73e8+ZXIAALzNCWAAgN1s+vTpWyoqKmZ2\
6dIlER/Y7d69e/Tv3z/efPNNw4M9qKGhIaZNmxZPPfVUVFdXawjAXnLAAQdE9+7dE1NvRUXFczNmzPAXBwAA/+QEMADAHjBr1qxEXcuXpFMvkHTpdDqee+65uP322+PRRx8V/gLsZccff3yi6p0xY8YkUwMA4J2c\
AAYA2AO++tWvvnT66adXFRYWtk1CvQMHDoyOHTvGhg0bDA92k3Q6HbNmzYrJkyfHxo0bNQQgC3Ts2DEGDhyYmHobGhoqb7755pdMDgCAd3ICGABgDygvL29YsWLF1MRsEvPy4sQTTzQ42A3S6XS8+OKL8Z3vfCfu\
v/9+4S9AFjnppJMiLy85r8tWrFgxpaKiotHkAAB4JwEwAMAe8qtf/erRiMgkpd6jjjoqysrKDA52kUwmE6+++mp873vfi1//+texdu1aTQHIImVlZXHUUUcl6q+W//7v//6zyQEA8G4CYACAPeQ///M/l1dWVv4t\
KfUWFhbGMcccY3CwC7wd/P785z+PNWvWaAhAFjruuOOioCA5X0urqqqa/dOf/nS1yQEA8G4CYACAPeill14al6R6jzvuuCgqKjI4+JjmzJkTd911V/z85z+P1au9owfIVkVFRYn7xbcXXnhhnMkBALAzBVoAALDn\
jB079pkFCxZUFhYWtktCvSUlJXHEEUfE9OnTDQ8+gjfffDPGjx8fb731lmYAJMCRRx4ZJSUliam3oaFh0zXXXPOsyQEAsDMCYACAPai8vLxh6dKlE/v3739xUmo+8cQT49lnn410Om2A8AEWLVoUjz32WCxevFgz\
ABIiLy8vTjzxxETVvGTJkifKy8sbTA8AgJ3ucbUAAGDP+u1vfzsxIjJJqbdjx44xdOhQg4P3sXz58rj77rvjRz/6kfAXIGGGDRsWHTp0SFLJmd/85jePmxwAAO9FAAwAsIf953/+5/JNmza9kqSaTz/99EilUoYH\
77Jy5cr4yU9+Et///vdj/vz5GgKQMHl5eXHGGWckquZNmza9fM8996wwPQAA3osroAEA9oKXXnpp/KmnnnpYUurt2rVrDBkyJGbPnm14EBHr1q2L8ePHx+zZsyOTyWgIQEINHTo0OnfunKiaX3jhhQkmBwDA+xEA\
AwDsBZdffvkzS5YsWVdUVNQlKTWfccYZ8be//U3YRbO2fv36eOyxxwS/ADkglUrF6aefnqia6+rq1lx22WXTTQ8AgPcjAAYA2AsqKyub5s+f/8ihhx56dVJq7tatm1PANFsbNmyIxx9/PF555ZVoamrSEIAc8KlP\
fSq6du2aqJrfeOONcdXV1WnTAwDg/fgGMADAXvL1r399XDqdrktSzb4FTHNTVVUV999/f3z729+OF198UfgLkCNSqVR8+tOfTlTN6XS69pvf/OZjpgcAwAdxAhgAYC+ZMWNG9Zo1a/7Ss2fPxLx97N69ewwcODDm\
zJljgOS0LVu2xIQJE+KFF16IxsZGDQHIMYceemh069YtUTWvXr36qRkzZlSbHgAAH8QJYACAvejXv/71HyMiUR8SPeuss5wCJmdt27YtHn300bjtttviueeeE/4C5KC8vLwYM2ZM0srO/OpXv/qT6QEA8KH2vFoA\
ALD3fP/733+rqqoqUR/V7dGjR3zqU58yPHJKfX19TJ06Nb71rW/F1KlTo76+XlMActSIESOiS5cuiap506ZNf73rrruWmh4AAB+GABgAYC975plnHkpazWeccUbk5dlKkjvmzZsXjz76aGzdulUzAHJYQUFBnH76\
6Ymre9q0aQ+aHgAAH5a3dgAAe9nYsWNn1tfXr01SzZ07d47DDjvM8ACARBk5cmR06NAhUTXX1dWtHjt27POmBwDAhyUABgDYyyorK5tee+21Pyat7jPPPDMKCgoMEABIhBYtWiTy9O/s2bP/UF1dnTZBAAA+LAEw\
AEAWuOqqqyY0NjZWJanm9u3bx9FHH214AEAiHHfccdGmTZtE1dzQ0LDxiiuumGh6AAB8FAJgAIAssGDBgrqFCxc+lrS6R48eHYWFhQYIAGS1li1bxsknn5y4uhcuXDhu6dKl200QAICPQgAMAJAlvv71r/8pnU7X\
Jqnmtm3bximnnGJ4AEBWO+2006K0tDRRNTc1NdV+7Wtfe8j0AAD4qATAAABZ4umnn968fPnyxF3xN3r06GjXrp0BAgBZqUOHDnH88ccnru5ly5ZNmD59+hYTBADgoxIAAwBkkbvvvvtPmUymKUk1FxYWxumnn254\
AEBWOvPMMxP3yYpMJtN41113/dH0AAD4OATAAABZ5Be/+MWatWvXTkta3UcccUT06tXLAAGArNK7d+847LDDEld3eXn5X+6///51JggAwMchAAYAyDIPP/zwn5JWcyqVijPPPNPwAICsMmbMmEilUomr+8EHH/yT\
6QEA8HEJgAEAsszXv/71NzZs2DAraXUPHDgwDj74YAMEALLCoEGDYsCAAYmru6KiYuatt966wAQBAPi4BMAAAFlo3Lhxv01i3WPGjIm8PFtMAGDvysvLizFjxiSy9j//+c+/NUEAAD7RflgLAACyz/XXXz+nqqrq\
r0mru1evXnHUUUcZIACwVx1zzDHRvXv3xNW9adOmV2666aa5JggAwCchAAYAyFJ/+tOf7k1i3WPGjInS0lIDBAD2ijZt2sRZZ52VyNofeOCBe00QAIBPSgAMAJClbrrpprlJPAVcXFwcZ555pgECAHvFWWedFS1b\
tkxc3Zs2bXrl5ptvnmeCAAB8UgJgAIAsNm7cuF8lse5Ro0ZF7969DRAA2KP69OkTI0eOTGTtjz322K9MEACAXUEADACQxcaOHTu7qqrqb0mrO5VKxfnnnx+pVMoQAYA9tv/4/Oc/n8j9R2Vl5d+uueaav5kiAAC7\
ggAYACDLTZ069bdJrLtv374xZMgQAwQA9ojDDjsssTeQTJ48+TcmCADAriIABgDIcpdeeumLVVVVryax9s9//vNRXFxsiADAblVaWhrnn39+Imuvqqr66+WXX/6SKQIAsKsIgAEAEuChhx76WRLrLisri9NPP90A\
AYDd6qyzzoqSkpIklp753e9+91MTBABgVxIAAwAkwA033DB3w4YNs5JY+3HHHRd9+vQxRABgt+jbt28cddRRiay9oqJi1te//vU3TBEAgF1JAAwAkBA///nPfxoR6aTVnUql4vOf/3zk5dl6AgC7Vn5+flx00UWR\
SqWSWH76F7/4xX+bIgAAu5q3cAAACXHHHXe8tW7duulJrL13795xzDHHGCIAsEudcMIJ0b1790TWXl5e/pc77rjjLVMEAGBXEwADACTI3XfffW8mk2lKYu1nnXVWtG3b1hABgF2iQ4cOcfrppyey9kwm03T33Xf/\
3BQBANgdBMAAAAlyzz33rCgvL386ibW3bNkyzj33XEMEAHaJc889N1q0aJHI2tesWTP1xz/+8UpTBABgdxAAAwAkzA9/+MOfZzKZhiTWPnz48Bg0aJAhAgCfyKGHHhpDhw5NZO3pdLrhBz/4wS9MEQCA3UUADACQ\
MPfee+/qRYsWPZDU+i+++OIoKSkxSADgY2ndunVcfPHFia1/4cKFf7jvvvvKTRIAgN1FAAwAkECXXXbZrxsaGjYlsfaysjJXQQMAH9u5554bpaWliay9oaFh4+WXX/47UwQAYHcSAAMAJNDs2bNrXn311V8ntf4j\
jjgiDj74YIMEAD6SwYMHx+GHH57Y+l955ZX7Zs+eXWOSAADsTgJgAICEOueccx6tqalZmtT6L7roomjZsqVBAgAfSsuWLeNzn/tcYuuvqalZMmbMmMdMEgCA3U0ADACQUJWVlU3Tpk37RVLrb9++fZx++ukGCQB8\
KGeccUa0b98+sfU/+eST91ZXV6dNEgCA3U0ADACQYOedd960qqqqV5Ja/wknnOAqaADgAx188MFx/PHHJ7b+TZs2vXzBBRc8a5IAAOwJAmAAgIT74x//eG9EZJJYeyqVigsuuMBV0ADAe2rZsmVccMEFkUqlkrqE\
zP333/8zkwQAYE8RAAMAJNzNN988b9WqVU8ktf6OHTsm+nt+AMDudcEFF0THjh0TW/+KFSse//rXv/6GSQIAsKcIgAEAcsCNN974k6ampq1JrX/kyJExdOhQgwQA/pdPfepTMWLEiMTW39TUVH3zzTf/t0kCALAn\
CYABAHLAxIkTK//+97//KslruPDCC6OsrMwwAYCIiGjTpk18/vOfT/QaZs+efd/EiRMrTRMAgD1JAAwAkCPOPvvsh2pqapYntf7S0tK46KKLDBIAiFQqFV/84hejtLQ0sWuoqal566yzznrYNAEA2NMEwAAAOaKi\
oqJx0qRJP07yGgYPHhwjR440TABo5o444og46KCDEr2GJ5544qeVlZVNpgkAwJ4mAAYAyCGXXHLJzIqKihlJXsMFF1wQ3bp1M0wAaKZ69uyZ+KufKyoqZnzhC1+YZZoAAOwNAmAAgBzzb//2b/ek0+ntSa2/RYsW\
ceWVV0ZhYaFhAkAzU1hYGF/60pcSvQ9Ip9Pb/+3f/u0e0wQAYG8RAAMA5Jh777139aJFix5M8hq6d+8eZ555pmECQDNzxhlnRPfu3RO9hsWLFz947733rjZNAAD2FgEwAEAO+uxnP/vL2traRL94PPHEE2Pw4MGG\
CQDNxKBBg+Kkk05K9Bpqa2tXn3vuub80TQAA9iYBMABADlq8eHH9uHHj/j3Ja0ilUnHJJZdE27ZtDRQAclybNm3ikksuiVQqleh1jBs37t8XL15cb6IAAOxNAmAAgBx1+eWXv1RRUTEjyWsoLS2NL3zhC4l/GQwA\
vLe3f+mrdevWiV5HRUXFM5dffvlLJgoAwN4mAAYAyGE33HDDXU1NTVuTvIaDDjrI94ABIId95jOfiUMOOSTRa2hqaqq+4YYbfmiaAABkAwEwAEAOGzdu3MbZs2cn/jt0p5xyiu8BA0AOOuSQQ+LTn/504tfx17/+\
9efjxo3baKIAAGQDATAAQI77zGc+81B1dfXCJK8hlUrFF7/4xejQoYOBAkCO6NixY3zpS19K/KceNm/ePO+00057xEQBAMgWAmAAgBxXXV2dfuCBB34UEekkr6O4uDguvfTSyMuzhQWApMvPz4/LLrssiouLk76U\
9P333/+ftbW1aVMFACBbeHsGANAMXH/99XMWLVr0YNLXsf/++8e5555roACQcOedd1707ds38etYuHDhH7/61a++bqIAAGQTATAAQDNxySWX/Lyurq486es4/vjjfQ8YABJs2LBhccwxxyR+HXV1dWsuvPDC+0wU\
AIBsIwAGAGgmXnvttdoHHnjguxGRSfI6UqlUfOlLX4oePXoYKgAkTO/evePSSy9N/Hd/IyLzwAMPfO/111+vNVUAALKNABgAoBm5+uqr/7Z06dJHk76OoqKiGDt2bJSWlhoqACRE69at46qrrorCwsLEr2X58uXj\
rr766r+ZKgAA2UgADADQzJx33nn/r66ubnXS19GhQ4e4/PLLIy/PlhYAsl1eXl5cfvnl0b59+8Svpb6+ft0ll1zyE1MFACBr999aAADQvLz++uu1Dz744Pcj4VdBR0QMGDAgzjrrLEMFgCw3ZsyYOPDAA3NiLY89\
9tgPXnnllW2mCgBAthIAAwA0Q1/5ylf+umbNmqm5sJaTTz45Dj30UEMFgCw1ZMiQOOmkk3JiLWvXrv3LpZde+oKpAgCQzQTAAADN1GWXXfYf9fX1FUlfRyqViksvvTS6d+9uqACQZXr06BFf/OIXI5VKJX4tDQ0N\
m6655pofmioAANlOAAwA0EzNmDGj+oEHHvhO5MBV0C1btozrr78+2rZta7AAkCXatWsX1113XbRs2TIXlpN56KGH/nXSpElVJgsAQLYTAAMANGNf+cpX/rpkyZI/58Ja2rZtG1dffXW0aNHCYAFgL2vRokVcffXV\
OfPLWUuXLn30iiuueNlkAQBIAgEwAEAzd+655/6ktrZ2eS6spXfv3jlzzSQAJNXbn2fYZ599cmI9tbW1y88555wfmywAAEkhAAYAaOYWLFhQ97Of/ezbmUymMRfWM2zYsDjllFMMFgD2kk9/+tMxdOjQnFhLJpNp\
/NnPfvbtBQsW1JksAABJIQAGACBuvfXWBfPnz78/V9Zz5plnxuDBgw0WAPaw4cOHx2c+85mcWc/8+fN/d+utty4wWQAAkkQADABARESMGTPmvpqamrdyYS2pVCouu+yy6Nmzp8ECwB7Su3fvuPjii3PmUwxbt25d\
dPrpp//aZAEASBoBMAAAERGxcuXKhh/+8Ie3pdPpnLjisGXLlvEv//Iv0aVLF8MFgN2sS5cucf3110dRUVFOrKepqanmu9/97jfKy8sbTBcAgKQRAAMA8E933XXX0ueff/6eXFlPaWlpXHvttVFWVma4ALCblJWV\
xXXXXRclJSU5s6aZM2fe/f/+3/9bZboAACSRABgAgP/l5JNPHldeXv50rqynU6dOMXbs2Jw5kQQA2aSoqCiuueaa6NixY86sqby8/MlTTz11gukCAJBUAmAAAP6PSy655K66urq1ubKefffdN6644orIy7P9BYBd\
JS8vL6688sro3bt3zqyprq6u/JJLLvmh6QIAkOi9uhYAAPBus2bNqn7ooYfujIh0rqxp4MCBcd555xkuAOwi559/fhxyyCG5tKT0gw8+eOesWbOqTRcAgCTLb3tQ9NzpjndbRG15oQ4BADRTEydOXDNmzJi8Tp06\
Dc2VNfXp0yfy8/PjzTffNGAA+ATOOuusOOmkk3JqTa+//vp9Z5555kTTBQAgCYq7N0Ze6c5/5gQwAADv6dRTT/31li1bXs+lNZ122mlx9NFHGy4AfEzHHntsnHrqqTm1pi1btrxx2mmn/cZ0AQDIBQJgAADeU0VF\
ReONN974jcbGxqpcWtcFF1wQRx55pAEDwEd05JFHxuc+97mcWlNjY2PVzTff/I2KiopGEwYAIBcIgAEAeF9//OMf1z/yyCPfiRz6HnAqlYqLLroohgwZYsAA8CENHTo0LrrookilUrm0rPQjjzzynfvvv3+dCQMA\
kCsEwAAAfKBLL730hQULFvwupzbCeXnxpS99Kfbff38DBoAPcNBBB8WXvvSlyMvLrVdJCxYs+N2ll176ggkDAJBLBMAAAHwoo0eP/mVVVdXcXFpTYWFhfOUrX4kePXoYMAC8h169esUVV1wRBQUFObWuqqqqOaNH\
j/6lCQMAkGsEwAAAfCgVFRWNV1111S0NDQ0bcmldJSUlcfPNN8c+++xjyADwLr17946bbropiouLc2pdDQ0NG6666qqv++4vAAC5SAAMAMCHNmHChE3333//tzKZTDqX1lVcXBzXXXdddO/e3ZABYIfu3bvHtdde\
G61atcqpdWUymfT999//rQkTJmwyZQAAcpEAGACAj2Ts2LGz58+f/9tcW1fr1q3juuuuiw4dOhgyAM1ehw4d4rrrrovWrVvn3Nrmz5//m7Fjx842ZQAAcpUAGACAj+y44477xaZNm17MtXW1a9cubrzxxmjXrp0h\
A9BstW3bNmf/Pty4ceOLxx13nO/+AgCQ0wTAAAB8ZNXV1emLL774W3V1datzbW0dO3aMG2+8Mdq0aWPQADQ7ZWVlceONN0bHjh1zbm21tbWrL7zwwturq6vTJg0AQC7Lb3tQ9NzZD9LbImrLC3UIAICdWrZsWf32\
7dtfOvbYY0/Ny8trkUtrKykpiaFDh8Zrr70WNTU1hg1As9ChQ4f42te+Fp06dcq5tTU1NW39zne+M/bBBx9cb9IAAOSC4u6NkVe6858JgAEA+NhefPHFzYcccsiyAQMGnBgRqZzaRBcXx5AhQ4TAADQLHTt2jJtu\
uik6dOiQi8tLjx8//ravfvWrc0waAIBc8X4BsCugAQD4RC688MIZb7zxxm9ycW3t27ePm266KSdPQgHA2zp16pTL4W+88cYbv77wwgufM2kAAJoLATAAAJ/YqFGjfrFhw4aZubi2t0Pgzp07GzQAOadz585x0003\
Rfv27XNyfRs2bJg5atSo+0waAIDmRAAMAMAnVltbm77sssu+V1dXtzoX19euXbu44YYbomPHjoYNQM7o0KFDXH/99dGuXbtc3Z+s/sIXvvDd2tratGkDANCc+AYwAAC7xJIlS+oj4pVRo0admpeX1yLX1ldcXBxD\
hw6NuXPnxrZt2wwcgETr0qVL3HjjjTl77XNTU1P1nXfeec0f/vCHdaYNAEAuer9vAAuAAQDYZWbNmlXVo0ePuYceeujoVCqVn2vra9WqVYwYMSIWLVoUlZWVBg5AIu23335x0003RVlZWU6uL51ON/z617++4fbb\
b3/TtAEAyFUCYAAA9phJkyatPeqoozbsu+++R+fi+goLC2P48OGxbNmy2LBhg4EDkCgDBgyIa6+9Nlq1apWza5w2bdq/XXLJJc+ZNgAAuez9AmDfAAYAYJc77bTTHn/rrbcezNX1FRUVxTXXXBNDhgwxbAASY8iQ\
IXHNNddEUVFRzq5xwYIFvzv99NOfMG0AAJozATAAALvFEUcccc+GDRtm5ur6CgoK4sorr4wjjjjCsAFIwt/LceWVV0ZBQUHOrrG8vPypESNG/LdpAwDQ3AmAAQDYLaqrq9MXXXTRd2pra1fk7GY6Ly8uvvjiOPLI\
Iw0cgKw1atSouPjiiyMvL3dfA23dunXxZz/72e83NDRkTBwAgObON4ABANhtli9fvr2mpuaFY4899uT8/PyWubjGVCoVgwYNikwmE4sWLTJ0ALLK6aefHueee26kUqmcXWN9fX3FDTfccM3UqVOrTBwAgObi/b4B\
LAAGAGC3evnll7cUFBS8cMQRR4zOy8trkYtrTKVSccABB0SnTp1i7ty5kck4fATA3lVYWBhXXHFFHHPMMTm9zsbGxuo777zzKz/72c9WmzoAAM2JABgAgL1qxowZlb169Xp98ODBJ6dSqfxcXWfPnj2jb9++8fe/\
/z0aGxsNHoC9olWrVnH11VfHwIEDc3qd6XS64be//e2Nt9122wJTBwCguREAAwCw1z3xxBPlw4cPX9OvX79jIyJn76Hs2LFjDBw4MObMmRN1dXUGD8Ae1a5du7jxxhujT58+ub7U9JQpU779xS9+8XlTBwCgOXq/\
ADhPewAA2FPGjBkz9Y033vh1rq+zZ8+eceONN0bHjh0NHYA9pkuXLnHTTTdF9+7dc36tc+fO/eU555zzF1MHAID/SwAMAMAe9alPfernS5cufTjX19mlS5e49dZb48ADDzR0AHa7gQMHxje/+c3o1KlTzq/1rbfe\
emjEiBG/MnUAANg5ATAAAHvcsccee8/GjRtfyPV1FhcXx7XXXhsjRowwdAB2m8MPPzyuuuqqaNmyZc6vdePGjc8fffTR95g6AAC8NwEwAAB7XEVFReNxxx339crKyr/l+loLCgrisssui/PPPz9SqZThA7DLpFKp\
OP/88+PSSy+NgoKCnF/vpk2bXj7ssMNuqaysbDJ9AAB4bwJgAAD2isWLF9efddZZN1dXV7/ZHNZ7/PHHx5e//OUoKioyfAA+sRYtWsSXv/zlOP7445vFequrq98cM2bMN8rLyxtMHwAA3l9+24Oi585+kN4WUVte\
qEMAAOw2a9asaVi1atWs0aNHH1dQUNA619fbrVu3OOCAA2LevHlRX1/vAQDgYykrK4trrrkmDjrooGax3rq6uvKxY8de89RTT202fQAA+Ifi7o2RV7rznwmAAQDYq+bNm1ezevXqZ04++eTjCwoKSnN9ve3atYuR\
I0fG8uXLY+PGjR4AAD6S/v37x0033RRdu3ZtFuutr69fd9111335T3/6U4XpAwDA/xAAAwCQ1ebMmbMtlUq9fOSRR56Ul5eX83ckt2jRIkaMGBG1tbWxdOlSDwAAH8rxxx8fX/rSl5rN5wQaGxu33HXXXdf99Kc/\
XWn6AADwvwmAAQDIejNnzqzs2bPn64MHDz4plUrl5/p6U6lUHHLIIdGqVatYsGBBZDIZDwEAO5WXlxef/exn4/TTT49UKtUs1pxOp7f//ve//+o3vvGN1z0BAADwfwmAAQBIhEmTJpXvs88+8wYOHHhCKpUqaA5r\
3m+//WLAgAExd+5c3wUG4P8oKyuL6667LoYNG9Zs1pxOp7f/8Y9/vOmqq676qycAAAB2TgAMAEBiTJw4cc3BBx+85MADDzwulUrlNYc1t2/fPoYOHRqLFi2KLVu2eAgAiIiIffbZJ66//vro2bNns1lzJpNpnDBh\
wm1f/OIXn/cEAADAexMAAwCQKI8++ujy/fff/42DDjrohOZwHXRERHFxcRx11FHR2NgYb731locAoJkbPXp0XHHFFVFSUtJs1pxOpxsefvjhr15yySWzPAEAAPD+BMAAACTO+PHjVw0cOHDpAQcccGxzOQmcSqVi\
wIAB0aVLl3jjjTeiqanJgwDQzBQVFcWll14aJ554YrP53m/EP07+Pv7447dffPHFMz0FAADwwQTAAAAk0iOPPLLs0EMPXbb//vs3mxA4IqJHjx4xZMiQePPNN2Pr1q0eBIBmonv37vEv//IvccABBzSrdWcymaYn\
nnji9s997nPPeAoAAODDEQADAJBYDz/88NJjjjlmY+/evY+KiGZzFKq0tDSGDx8eq1evjvXr13sQAHLcwIED45prrol27do1t6VnZsyY8YOzzjprqqcAAAA+PAEwAACJdv/99795zDHHVO6zzz5HRDMKgVu0aBGH\
HXZYtGzZMhYuXBjpdNrDAJBjCgoK4pxzzonzzz8/WrRo0dyWn37uuefuOuWUUyZ4EgAA4KMRAAMAkHi///3v5w8bNmxF3759j2lO10GnUqno27dvDB06NBYvXhxbtmzxMADkiJ49e8YNN9wQgwcPblbf+434x7XP\
U6ZM+fbpp58+2ZMAAAAfnQAYAICc8OCDDy4ZNmzYin79+jWrEDgionXr1nHEEUdEfX19LF261MMAkGCpVCpOOOGEuOKKK6JNmzbNbv07wt9vnXPOOX/xNAAAwMcjAAYAIGc89NBDS4YNG7a8X79+xza3EDg/Pz8O\
Pvjg6NWrV8yfPz8aGho8EAAJU1JSEpdffnmccMIJkZ+f3+zWn8lkGp944olvffazn53maQAAgI9PAAwAQE556KGHlo4cOXJdnz59RqWa252ZEdG1a9cYNmxYLFu2LCorKz0QAAnRt2/fuO6662K//fZrluvPZDLp\
p59++rvnnHPO054GAAD4ZATAAADknD/96U+LDj300KX7779/s7sOOiKiuLg4jjzyyCgpKYk333wz0um0hwIgSxUUFMRnP/vZuPDCC6OkpKRZ9iCdTjc88sgjt5x//vnTPREAAPDJCYABAMhJDz/88NId3wQelUql\
mt09mqlUKvr06RMHH3xwLFy4MLZt2+ahAMgynTt3jrFjx8bQoUOjGV5aERH/CH+feOKJ2y+88MLnPBEAALBrCIABAMhZDz300JIePXq8NmjQoGPz8vJaNMcetG3bNkaNGhVNTU2xZMkSDwVAFkilUjF69Oi48sor\
o0OHDs22D01NTdt++9vf/stll132oqcCAAB2HQEwAAA5bdKkSeXdu3efM3jw4GYbAufn58eAAQOiV69esWDBgti+fbsHA2Avad26dVx66aVx/PHHR35+frPtQ2NjY/WvfvWrf7nuuute81QAAMCuJQAGACDnTZ48\
eW1jY+OMI4444uiCgoKS5tqHrl27xqhRo2Lbtm2xcuVKDwbAHpRKpWLUqFExduzY6NWrV7PuRX19/fo77rjjK9/61rcWejIAAGDXEwADANAsPP/881UbNmx45rjjjjuqsLCwrLn2obCwMAYNGhT77bdfLF68OGpr\
az0cALtZ+/bt44orrogTTzwxCgub9/uU2tralTfffPPVP/nJT1Z7MgAAYPcQAAMA0Gz87W9/27p27doZJ5xwwsjCwsK2zbkXnTp1ipEjR0Z1dbXTwAC70ciRI+Pqq6+OHj16NPte1NTULL/hhhuu/e1vf7vOkwEA\
ALuPABgAgGbltdde2zpv3rynTznllKFFRUWdmnMvCgsL49BDD4399tsvFi1a5DQwwC709qnfk08+udmf+o2I2Lx587yLL774unHjxm30dAAAwO71fgFwat9zYsTOftC4LmLjq610DwCAxOrVq1fhs88++69du3Y9\
QTciGhoaYurUqTF58uRobGzUEICPqaCgIE499dQYPXq04HeH8vLyp4499tjvrly5skE3AABg9+swrDYKuuz8ZwJgAAByWuvWrfNeeumlm/fdd9+zdeMfVq9eHffff38sWbJEMwA+ov322y8uuugi1z2/w8KFC38/\
fPjwnzY0NGR0AwAA9gwBMAAAzd7zzz9/8aGHHnp1RKR0IyKTycTMmTPjz3/+c9TV1WkIwAcoKSmJ8847L0aMGBGplL9Kdki//PLL9xx77LEPagUAAOxZ7xcA+wYwAADNwn333Tfn+OOP39yrV6/DQwgcqVQqevfu\
HcOHD49169ZFRUWFhwTgPRxyyCExduzY6N+/v/B3h0wm0/jMM8/828knnzxONwAAYM97v28AC4ABAGg2fve7370xePDgJf369Ts6lUrl60hEcXFxjBgxInr06BFLly6N2tpaTQHYoUOHDvGFL3whzjzzzCguLtaQ\
HZqammoeeOCBWz73uc9N1w0AANg7BMAAALDDww8/vKygoOC54cOHH1FQUFCqI//QrVu3OO6446K0tDQWL14cTU1NmgI0Wy1btoxzzjknLr300ujevbuGvENtbe2K22677arbbrvtDd0AAIC9RwAMAADv8Oyzz25a\
vHjx0yeddNKQoqKiTjryD3l5edGnT58YOXJkbN26NVatWqUpQLNz+OGHx1e+8pUYMGBA5OXlacg7VFVV/e3CCy+8/oEHHvDdAAAA2MsEwAAA8C7z58+vefbZZ58+44wz+hcXF/fSkf/RsmXLGDJkSOyzzz6xdOnS\
qKmp0RQg53Xs2DG++MUvximnnBItW7bUkHdZt27dMyeffPI3Xn755W26AQAAe9/7BcCpfc+JETv7QeO6iI2vttI9AAByWmFhYer555//0sEHH3y5bvxfTU1N8fzzz8f48eOjurpaQ4Cc07p16zjzzDPjyCOPdOJ3\
5zJ///vff3rMMcfc39DQkNEOAADIDh2G1UZBl53/TAAMAAARMWnSpM8cc8wxt6RSKdfg7ERNTU1MmTIlpk2bFg0NDRoCJF5hYWGccsopcdJJJ0VRUZGG7EQ6na6fOnXqd88555y/6AYAAGSX9wuAXQENAAAR8Yc/\
/GHhfvvt98aAAQOOysvLkwS8S2FhYQwYMCCGDh0amzZtinXr1mkKkFiDBw+Oq666KoYOHRoFBQUashONjY1Vv//972/5whe+MEs3AAAg+/gGMAAAfAgTJkxYXV1dPf3II4/8VGFhYTsd+b9KS0vjsMMOi/79+8ea\
NWti8+bNmgIkRu/evePyyy+PU045JUpLSzXkPWzdunXxLbfccs33vve9hboBAADZyTeAAQDgI+jTp0+LJ5988us9evQ4TTfe3/z58+ORRx6JlStXagaQtXr16hXnnHNODBgwQDM+wKpVq5444YQTfrBy5Ur3/QMA\
QBbzDWAAAPgYnnnmmfOHDx9+fSqVytON95bJZGL27Nkxbty4qKio0BAga3Tu3DnOOuusGDp0aKRSKQ15/z/Lm2bNmvXDk08++THdAACA7OcbwAAA8DH85je/eX3//fd//cADDzzSd4HfWyqViu7du8cxxxwT7dq1\
i2XLlkV9fb3GAHtN27Zt49xzz42LL744evToIfz9AI2NjdUPPvjgLZ/97Gf/ohsAAJAMvgEMAAAf0/jx41dFxPOHHXbYiMLCwjIdeW95eXnRu3fvOOqoo6KgoCBWrlwZjY2NGgPsMcXFxXHKKafEl770pejbt2/k\
5bnA4YPU1tau+MEPfnD9LbfcMk83AAAgQf/94xvAAADwyQwePLjVo48++s1u3bqdpBsfTn19fTzzzDMxderU2LZtm4YAu01ZWVmceuqpceSRR0ZRkQsbPqyVK1c+/ulPf/pHixcvdm0DAAAkjG8AAwDALvLkk0+e\
deSRR96USqVcl/MhCYKB3eXtE7/HHnus4PcjyGQyDbNmzfoP3/sFAIDk8g1gAADYRX7/+98v6NGjx2uHHHLIyPz8fL8x+SEUFBREv3794qijjoq8vLxYtWqVq6GBT6Rly5ZxwgknxBVXXBEHHXRQFBQUaMqH1NDQ\
sOG3v/3t1z7/+c8/oxsAAJBcroAGAIBd7Lzzzut4991339m2bdvBuvHR1NTUxLPPPhvTpk2LLVu2aAjwoZWVlcXxxx8fxxxzTBQXF2vIR1RVVfW3a6+99vZHHnlkg24AAECyuQIaAAB2g06dOhVMmzZtbN++fT8X\
ESkd+WgaGhri+eefjyeffDI2bJBFAO/7522cdNJJccQRR0RhodvKPobMokWL/nTsscf+pLKyskk7AAAg+QTAAACwG/3hD38Ydfrpp99WUFDQRjc+unQ6Ha+++mpMnTo1Vq5cqSHAP/Xq1StOOeWUGDp0aOTl5WnI\
x9DY2Fg1YcKEOy666KKZugEAALlDAAwAALvZaaed1vbee+/9docOHUbqxse3fPnymDZtWrz88suRTqc1BJqhvLy8OOyww+L444+P3r17a8gnsHHjxue//OUvf3fSpElVugEAALlFAAwAAHtAYWFh6qmnnjpv+PDh\
16RSKXeUfgIbNmyIGTNmxHPPPRc1NTUaAs1AcXFxjBo1Ko4++ujo2LGjhnwCmUym4ZVXXvl/J5100kMNDQ0ZHQEAgNzzfgFwftuDoufOfpDeFlFb7p0VAAB8WOl0On7zm9+8Xlpa+uLgwYM/VVhYWKYrH09xcXEM\
GDAgjj322GjTpk2sXbs2amtrNQZyUIcOHeKMM86ISy+9NAYOHBjFxcWa8gnU1tau+slPfnLjxRdf/IybFAAAIHcVd2+MvNKd/8wJYAAA2A1OPPHENvfdd9+tnTp1Olo3PrnGxsb429/+Fs8++2wsWrRIQyAH9OvX\
L44++ugYNmxYFBQUaMguUFFR8cwXv/jFf5s+ffoW3QAAgNzmCmgAANhLHn744RNGjx799YKCgta6sWusX78+Zs6cGc8//3xUV1drCCRIaWlpHHnkkXHUUUdF586dNWQXaWxs3DJ16tS7PvvZz/5FNwAAoHkQAAMA\
wF50ySWXdP3+97//rXbt2g3VjV2nsbExXnvttXjuuedi/vz5GgJZbMCAATFq1KgYPHiw0767WFVV1atf//rXv/e73/1urW4AAEDzIQAGAIC9rF27dvlTp0699OCDD740lUrl68iutXz58nj++efj5ZdfjpqaGg2B\
LFBSUhLDhw+PI444Inr37q0hu1gmk2mcN2/efSeeeOJvq6urfewXAACaGQEwAABkia9//ev73Xjjjf9aWlraXzd2vXQ6HW+++WY899xz8dprr0VjY6OmwB5UUFAQgwcPjlGjRsUBBxwQeXl5mrIbVFdXL/zP//zP\
f/3BD36wRDcAAKB5EgADAEAWOfjgg1v9+c9/vrZ3795jIiKlI7tHZWVlvPjii/HCCy/EunXrNAR2o65du8bIkSPj8MMPj7Zt22rI7pNZunTpn88888z/t3jx4nrtAACA5ksADAAAWejuu+8eePHFF9/WqlUrd6Pu\
ZuXl5fHqq6/GSy+9FOvXr9cQ2AU6d+4cI0aMiGHDhkW3bt00ZDerqalZ9tvf/vbOm266aa5uAAAAAmAAAMhS/fr1K3r44Ycv79+//4WpVMpdqXvA8uXL46WXXoqXX345qqurNQQ+grKyshg+fHiMGDHCd333kEwm\
k164cOEfzj777F8sXbp0u44AAAARAmAAAMh6P/3pT4d97nOf+2bLli176Mae0dDQEHPnzo2//vWvMXfu3Ni+Xa4CO9OyZcsYNGhQDBs2LA455JAoKCjQlD2ktrZ21R//+Mc7rr322r/rBgAA8E4CYAAASIA+ffq0\
ePTRR69wGnjPS6fTsXTp0nj11VedDIaIaNu2bQwbNiyGDRsWffr0ibw8fyTtSZlMpuG11177+ZlnnvmnioqKRh0BAADeTQAMAAAJ8uMf//jQCy644JutWrXaRzf2vLdPBs+ePTvmzp0bdXV1mkKzUFZWFoMHD45h\
w4ZF//79Iz8/X1P2gpqammX333//nTfccINv/QIAAO9JAAwAAAnTrl27/HHjxp37qU996qq8vDwb870kk8nEihUrYu7cuTFnzpxYsWJFZDIZjSEnpFKp6Nu3bwwbNiwGDRoUHTt21JS9qKmpqfbVV1/92ZgxY/5c\
WVnZpCMAAMD7EQADAEBCffnLX+5x++23f7V9+/aH68bet2XLlnjjjTdizpw5MW/evKivr9cUEqVly5Zx8MEHx6BBg+KQQw6J0tJSTckCGzdufPG73/3uv//iF79YoxsAAMCHIQAGAIAEKywsTE2cOPGMkSNHXlNQ\
UNBaR7JDXV1dvPnmm/HGG2/EG2+8EevXr9cUslKXLl3ioIMOioMOOigOOOCAKCoq0pQs0djYuGXmzJk/PvPMMyc2NDS4XgAAAPjQBMAAAJADjjzyyNY/+9nPrujbt++5EZGnI9mluro6Fi5cGPPnz4958+ZFZWWl\
prBXtGvXLg455JAYMGBA9O/fP1q39nsjWSj91ltv/fmqq676xaxZs6q1AwAA+KgEwAAAkEN++ctfjhgzZsyNrVq16q0b2SmdTsfKlStj0aJFsXDhwli8eHFs27ZNY9gtSkpKol+/ftG/f//Yf//9o1evXpGX53dE\
slVNTc3yRx999EdXXnnlK7oBAAB8XAJgAADIMd26dSt8+OGHPzd48ODL8vPzbdyzXCaTiTVr1sTChQtj0aJFsWjRotiyZYvG8LGUlZVF//79/xn6du/ePVKplMZkuaampprXXnvtV2PGjHmgoqKiUUcAAIBPQgAM\
AAA56rjjjiv7r//6r8tdC508mzdvjuXLl8eKFSti+fLlsXjx4qipqdEY/pfi4uLo169f9O7dO/bZZ5/Yd999o6ysTGMSJJPJpJcsWfLn66677pfTp0/3mx8AAMAuIQAGAIAc99Of/nTIueeee3NpaWlf3UimxsbG\
WLlyZSxdujSWLVsWy5cvj3Xr1kUmk9GcZiKVSkWXLl1in332iT59+kSfPn2iV69eUVBQoDkJtXXr1sUPPvjgj6699tq/6wYAALArCYABAKAZaNeuXf64cePOGTp06BUFBQWtdST56uvrY+XKlf88KbxixYpYu3Zt\
pNNpzUm4vLy86Nq1a+yzzz7//KdXr17RsmVLzckBjY2NW/7617/+4pxzznm0srKySUcAAIBdTQAMAADNyIknntjmnnvuuXzfffcdk0qlHB3MMdu3b481a9bEmjVrYu3atbF27dooLy+PDRs2CIazUF5eXnTs2DG6\
desWXbt2jW7dukW3bt2iR48eUVhYqEE5JpPJNC5ZsuRR1z0DAAC7mwAYAACaoa9+9av7Xnfdddd16NDhCN3IfY2Njf8MhNetWxfr1q2LioqKWLduXWzbtk2DdrPS0tLo3LnzP//p0qVLdO3aNbp27eoK52Ziw4YN\
M//rv/7rxz/60Y+W6wYAALC7CYABAKAZ++UvfznirLPOuq64uNj3gZupmpqaWL9+/T//qaioiMrKyqisrIxNmzZFY2OjJn2AgoKCaN++fbRr1y7at28fHTt2jC5dukSnTp2ic+fOUVxcrEnN1NatW98aP378PVdc\
ccXLugEAAOwpAmAAAGjm2rVrl//ggw+eOWLEiCsLCwvb6gjvtHnz5n+GwZs2bYrKysqorq6OLVu2xJYtW6K6ujqqq6sjk8nk3NpTqVS0bt06WrduHWVlZdGmTZsoLS39X2Fvu3btok2bNh4U/peGhobKl1566efn\
nHPO+OrqavevAwAAe5QAGAAAiIiIoUOHFt97770XHHjggRfk5+c7ssiHlk6n/xkEV1dXR01Nzfv+k8lkora2NtLpdNTX10dTU1PU1dXt0u8U5+XlRcuWLSM/Pz+KiooiLy8vWrVqFalUKoqLi3f6T0lJSbRq1eqf\
gW9paWnk5eUZMB9aU1NTzYIFC/745S9/+Y+zZ8+u0REAAGBvEAADAAD/y2mnndb2rrvuurRPnz5n5+XlFeoIe9LbgfDbtm/f/r7XUBcUFESLFi3++b/fDnxhT8pkMg1LliwZd8stt/xq0qRJVToCAADsTQJgAABg\
p0477bS2d95554X777//5wTBAP9XJpNpWLhw4QO33nrrHwS/AABAtni/ADi/7UHRc2c/SG+LqC33/gcAAHLZokWL6u69995X0un0swcddFCnkpKS3roC8A8VFRUz/7//7/+77aKLLpq6aNGiOh0BAACyRXH3xsgr\
3fnPBMAAAEDMnDmz8u67736qqalpWr9+/Ypbt27dN5VKpXQGaG4ymUx6zZo1U+65555/Peeccx6cOXNmpa4AAADZRgAMAAB8KDNnzqz88Y9//Gw6nZ4uCAaak7eD37vvvvtfzz///McEvwAAQDYTAAMAAB+JIBho\
LgS/AABAEgmAAQCAj+XtILisrOyFvn37diwuLu4VEYJgIBdkKioqnrv33nu/PWbMmEcEvwAAQJK8XwCc2vecGLGzHzSui9j4aivdAwAA/unqq6/u8ZWvfOX8Pn36nJWXl9dCR4CkSafT9UuXLh3/X//1Xw/84he/\
WKMjAABAEnUYVhsFXXb+MwEwAADwkZ1xxhntb7/99rMPPPDA8/Pz81vrCJDtmpqaqhcsWPDgd77znUcmTpzotC8AAJBoAmAAAGC3GD58eMkPf/jDzwwePPjioqKijjoCZJv6+voNr7322u9vvPHGx2fPnl2jIwAA\
QC4QAAMAALvV0KFDi++5556zDjnkkPOKioq66giwt9XV1a19/fXXH7z++uvHC34BAIBcIwAGAAD2iFatWuXdc889w0455ZTzO3bseJSOAHtYZsOGDbOmTJny4PXXX/9qbW1tWksAAIBcJAAGAAD2uH/913/tf/75\
55/dq1ev0/Ly8lroCLC7pNPp+pUrV05+4IEHHvnOd76zSEcAAIBcJwAGAAD2mjPOOKP97bfffvYBBxzw2YKCgjY6AuwqjY2NVW+++eafv/e97z06YcKETToCAAA0FwJgAABgrxs+fHjJ97///dGDBg0aU1paur+O\
AB9XdXX1wtdee+3Rr371q1Nfe+21Wh0BAACaGwEwAACQVb761a/ue8EFF3y6b9++ZxUUFLTWEeCDNDY2bnnrrbfG/+EPf5j4ox/9aLmOAAAAzZkAGAAAyEpDhw4t/sEPfnDy4MGDz27dunV/HQHerbq6+s2XX375\
weuuu+7ppUuXbtcRAAAAATAAAJDlCgsLU3ffffeQ0aNHn9G1a9fj8vLyinQFmq90Ol1XXl4+bcqUKROuvfbav+sIAADA/yYABgAAEqNPnz4t/v3f/33UyJEjz2rfvv2nIiKlK9AsZDZt2vTXF1544bGvfe1rzznt\
CwAA8N4EwAAAQCJddNFFXa6++uqTDzzwwLNbtmzZTUcg99TV1a1ZsGDBuJ/+9KdP3n///et0BAAA4IMJgAEAgETr1q1b4d13333k4YcffmqHDh2OyMvLK9QVSK50Ot2wcePGWbNmzZp8/fXXz6qoqGjUFQAAgA9P\
AAwAAOSMo48+uvWtt956/CGHHHJKu3btBkdEnq5AIqQrKytfmzdv3uQ777xz+owZM6q1BAAA4OMRAAMAADnpuOOOK/vGN75x/CGHHHJa27ZtB4bvBUO2yVRVVc2dN2/epO9///vTpk+fvkVLAAAAPjkBMAAAkPNu\
u+22vmedddZJffr0Oa5Vq1a9dQT2ntra2uXLly+f/uijjz51xx13vKUjAAAAu5YAGAAAaFa+9KUvdbv44ouP7t+//wlOBsMekamqqpq7cOHCv/z+97+fcd9995VrCQAAwO4jAAYAAJqtSy65pOtll112jDAYdrl0\
VVXVvIULF/7lV7/61bO/+93v1moJAADAniEABgAAiIirr766x/nnnz9q//33P7JNmzZDUqlUga7Ah5fJZBoqKyv/vnjx4uf+9Kc/zbr33ntX6woAAMCeJwAGAAB4l379+hV97WtfGzRy5MhRPXv2PLaoqKizrsD/\
VV9fv37VqlXPvPDCC8/9+7//+5zFixfX6woAAMDeJQAGAAB4H61bt8678847Bx599NFHde/efURpaen+4apomq/M1q1bF69Zs+bF5557btY3v/nNOdXV1WltAQAAyB4CYAAAgI9g8ODBrcaOHXvI8OHDD+vevfvw\
1q1bHxACYXJXprq6+s01a9a88sorr7z8k5/8ZN5rr71Wqy0AAADZSwAMAADwCVx//fX7nHHGGYf169dvePv27Yfm5+e31hWSrLGxsXrjxo2vvvXWWy+PHz/+lR//+McrdQUAACA5BMAAAAC70Je//OUe55xzzvA+\
ffoM7tix45CioqKuukI2q6+vX7t27doXFy9ePGfixImv3Xvvvat1BQAAILkEwAAAALvRl7/85R6f+cxnBvfr129Qly5dDm/ZsqVAmL2qrq5u7bp16wS+AAAAOUoADAAAsIe0atUq75prrtnn2GOPPXi//fY7uH37\
9oeUlpb2TaVS+brDbpKuqalZtnHjxnlvvfXW3GeffXbef/3Xfy2vra1Naw0AAEBuEgADAADsRQceeGDLq6+++oAhQ4Yc3LNnz4Pbtm17sGuj+biampqqq6qqXi8vL583Z86ceb/85S/nvfjii1t1BgAAoPkQAAMA\
AGSZoUOHFn/xi1/cf9CgQQf26NHjwHbt2h3YqlWr3qlUKk932CFdU1OzvLKycsHq1asXzJkzZ8Gf//znJTNmzKjWGgAAgOZNAAwAAJAAxx13XNkFF1xw4MEHH3xA165dDywtLd23pKRkn1QqVag7uS2TyTRs27Zt\
RXV19dJ169YtfOONNxZOmDBh4YQJEzbpDgAAAO8mAAYAAEiw8847r+OJJ57Yp3///vt16dKlT5s2bfZr3bp1v/z8/GLdSZampqaa6urqxZs3b16ybt26pQsXLlzy9NNPL33ooYc26A4AAAAflgAYAAAgx7Rr1y7/\
kksu6TFkyJCe++67b89OnTr1Kisr61VcXNyzZcuW3VKpVL4u7R2ZTKaprq6uvKamZtWWLVtWVlRUrFy6dOnK2bNnr7r//vvXVFZWNukSAAAAn4QAGAAAoBnp1KlTwec+97luQ4cO7bnPPvv0aNeuXafWrVt3Li4u\
7tqyZcvORUVFnfLy8lro1MeTTqe319fXr6+rq6uoqalZW11dvb6ysnL9ihUrVr/66qurHnzwwbUVFRWNOgUAAMDuIgAGAADgfznjjDPaH3bYYZ369OnTuUuXLp3Kysral5SUtC0uLu5YVFTUrqioqG2LFi065Ofn\
lzaXnjQ1NW3dvn37xvr6+qr6+vrKmpqaDdu2bavasmXLpnXr1lUsXbp0/Ysvvrh+4sSJlZ4gAAAA9iYBMAAAAB9Lr169CkeNGtXuoIMOatexY8ey9u3bl7Zp06Z1SUlJWXFxcetWrVq1btGiRVlRUVHrwsLC1hGR\
X1hYWBoR+QUFBSV5eXkFeXl5u/0/LtPpdG06nW5sbGzcFhFNDQ0NW3f83+r6+vrq7du3b6mtra2uqamp3rZtW/XmzZurN23aVL1hw4YtCxYsqJo1a1bl0qVLt5s4AAAASSAABgAAYK/q169fUffu3Vvss88+xSUl\
JQVv//8LCwtT3bp1+8BTxuXl5VsbGhoyb//vbdu2Na5YsaJmzZo12xcvXlyvwwAAADQn7xcAF2gPAAAAu9vixYvrdwS11boBAAAAu0+eFgAAAAAAAADkBgEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4Q\
AAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4o0AIAAAAAAACA5GhoLIyC\
xoaIiEilIpNXGE1v/0wADAAAAAAAAJAghQUN/0x6MxGppvT/5L6ugAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAA\
gBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJg\
AAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAA\
AADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwh\
AAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAA\
AAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADI\
EQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYA\
AAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAA\
gBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJg\
AAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAIb/v5272ZHiusM4/FZ1NUkz9sQwOF4EyZJtpJCwysa5jSy4n1xPEqRIuQFvvfGS\
gIwBOzGRQAQERnx0d1UW0cgWGvKxsMGvnmfVdc7/1OJsf+oCAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAA\
gBICMAAAAAAAAEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAo\
IQADAAAAAAAAlBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBIC\
MAAAAAAAAEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQAD\
AAAAAAAAlBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAA\
AAAAAEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAA\
AAAAlBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAA\
AEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAA\
lBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJ\
ARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCA\
AQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgA\
AAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCAAQAA\
AAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgAAAAA\
AACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCAAQAAAAAA\
AEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgAAAAAAACg\
hAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCAAQAAAAAAAEoI\
wAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgAAAAAAACghAAM\
AAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoMY3JP//9K8My551lzpAk293a7QAAAAAA\
AAD8iIw3r+SL7TpPxuSt4/ibJJuz20QDBgAAAAAAAHhzrJPp6NvHYcyyjLl7dJTPbl/Jp6sPLufSsM+5ec7q5YOrF0OeP/SVaAAAAAAAAIA3weH7u6zfm79dWDIMSw6225w785vsx3XyzasOby5ssz69c4sAAAAA\
AAAAr9n69C6bC9sT93a7rKdnORin5Otxynzi1JQcfiwCAwAAAAAAALxO69O7HH68TaaT98cp85R8vbp3Nfszv8q0LHn7xMF1sjk/ZzUPmZ/MmWefhAYAAAAAAAD4oayPdjn7223Gn7x6ZrXPnetX8mBKkpv3cufD\
d/Pufn5FL56SzcVtNheT3dNt8tQlAwAAAAAAAHyv1sm0ySv/9XtsNWZ3I/lHkgzHi7/4XY7WYz5yiwAAAAAAAAA/Ivtcv/3nPEyS1fHa42t5+vNLyX7JoRsCAAAAAAAAePPt1/nbV3/KvePn1Xc371/NYxEYAAAA\
AAAA4M0yTHk2rvNo2WdzvHZqzN9v/SF3vju3evng/at5fPDLPDu1yuGyZHSVAAAAAAAAAK/XOGe4ueSvZ4e8M8xZbVe5ceuPufvy3Oqkw4+v5emDX+fuuTlLhhwsEYIBAAAAAAAAXpclGR8OuXP0TR4cPM/9z/+S\
RyfNDf/1TZezOp/87KdjzizJZkhO7edMy/w/nAUAAAAAAADg/zaMWcZkP8/ZLsmLacr2/MV8+cnvs/tP5/4FmLjAq1ifcioAAAAASUVORK5CYII=";function P(e,t,r){return typeof e=="string"&&!isNaN(
Number(e))&&(e=Number(e)),typeof e=="number"&&e<100?M(e):typeof e=="number"&&e>=100?e:typeof e=="string"&&e.includes("%")?Math.round(t&&t==="X"?parseFloat(e)/100*
r.width:t&&t==="Y"?parseFloat(e)/100*r.height:parseFloat(e)/100*r.width):0}function ki(e){return e.replace(/[xy]/g,function(t){let r=Math.random()*16|0;return(t===
"x"?r:r&3|8).toString(16)})}function F(e){return typeof e>"u"||e==null?"":e.toString().replace(/&/g,"&amp;").replace(/</g,"&lt;").replace(/>/g,"&gt;").replace(/"/g,
"&quot;").replace(/'/g,"&apos;")}function M(e){return typeof e=="number"&&e>100?e:(typeof e=="string"&&(e=Number(e.replace(/in*/gi,""))),Math.round(k*e))}function T(e){
let t=Number(e)||0;return isNaN(t)?0:Math.round(t*Sa)}function Qt(e){return e=e||0,Math.round((e>360?e-360:e)*6e4)}function Go(e){let t=e.toString(16);return t.
length===1?"0"+t:t}function Qo(e,t,r){return(Go(e)+Go(t)+Go(r)).toUpperCase()}function U(e,t){let r=(e||"").replace("#","");!qo.test(r)&&r!==Be.background1&&r!==
Be.background2&&r!==Be.text1&&r!==Be.text2&&r!==Be.accent1&&r!==Be.accent2&&r!==Be.accent3&&r!==Be.accent4&&r!==Be.accent5&&r!==Be.accent6&&(console.warn(`"${r}\
" is not a valid scheme color or hex RGB! "${ye}" used instead. Only provide 6-digit RGB or 'pptx.SchemeColor' values!`),r=ye);let a=qo.test(r)?"srgbClr":"schem\
eClr",i='val="'+(qo.test(r)?r.toUpperCase():r)+'"';return t?`<a:${a} ${i}>${t}</a:${a}>`:`<a:${a} ${i}/>`}function nm(e,t){let r="",a=Object.assign(Object.assign(
{},t),e),i=Math.round(a.size*Sa),o=a.color,l=Math.round(a.opacity*1e5);return r+=`<a:glow rad="${i}">`,r+=U(o,`<a:alpha val="${l}"/>`),r+="</a:glow>",r}function Ne(e){
let t="solid",r="",a="",i="";return e&&(typeof e=="string"?r=e:(e.type&&(t=e.type),e.color&&(r=e.color),e.alpha&&(a+=`<a:alpha val="${Math.round((100-e.alpha)*1e3)}\
"/>`),e.transparency&&(a+=`<a:alpha val="${Math.round((100-e.transparency)*1e3)}"/>`)),t==="solid"?i+=`<a:solidFill>${U(r,a)}</a:solidFill>`:i+=""),i}function ft(e){
return e._rels.length+e._relsChart.length+e._relsMedia.length+1}function ns(e){if(!(!e||typeof e!="object"))return e.type!=="outer"&&e.type!=="inner"&&e.type!==
"none"&&(console.warn("Warning: shadow.type options are `outer`, `inner` or `none`."),e.type="outer"),e.angle&&((isNaN(Number(e.angle))||e.angle<0||e.angle>359)&&
(console.warn("Warning: shadow.angle can only be 0-359"),e.angle=270),e.angle=Math.round(Number(e.angle))),e.opacity&&((isNaN(Number(e.opacity))||e.opacity<0||e.
opacity>1)&&(console.warn("Warning: shadow.opacity can only be 0-1"),e.opacity=.75),e.opacity=Number(e.opacity)),e.color&&e.color.startsWith("#")&&(console.warn(
'Warning: shadow.color should not include hash (#) character, , e.g. "FF0000"'),e.color=e.color.replace("#","")),e}function om(e,t,r){var a,i;let o=2.3+(!((a=e.
options)===null||a===void 0)&&a.autoPageCharWeight?e.options.autoPageCharWeight:0),l=Math.floor(t/Sa*k)/((!((i=e.options)===null||i===void 0)&&i.fontSize?e.options.
fontSize:Pe)/o),A=[],c=[],n=[],s=[];e.text&&e.text.toString().trim().length===0?c.push({_type:R.tablecell,text:" "}):typeof e.text=="number"||typeof e.text=="st\
ring"?c.push({_type:R.tablecell,text:(e.text||"").toString().trim()}):Array.isArray(e.text)&&(c=e.text);let f=[];return c.forEach(d=>{var h;typeof d.text=="stri\
ng"&&(d.text.split(`
`).length>1?d.text.split(`
`).forEach(u=>{f.push({_type:R.tablecell,text:u,options:Object.assign(Object.assign({},d.options),{breakLine:!0})})}):f.push({_type:R.tablecell,text:d.text.trim(),
options:d.options}),!((h=d.options)===null||h===void 0)&&h.breakLine&&(n.push(f),f=[])),f.length>0&&(n.push(f),f=[])}),n.forEach(d=>{d.forEach(h=>{let u=[],x=String(
h.text).split(" ");x.forEach((p,m)=>{let v=Object.assign({},h.options);v?.breakLine&&(v.breakLine=m+1===x.length),u.push({_type:R.tablecell,text:p+(m+1<x.length?
" ":""),options:v})}),s.push(u)})}),s.forEach(d=>{let h=[],u="";d.forEach(g=>{u.length+g.text.length>l&&(A.push(h),h=[],u=""),h.push(g),u+=g.text.toString()}),h.
length>0&&A.push(h)}),A}function ad(e=[],t={},r,a){let i=Na,o=k*1,l=k*1,A=0,c=0,n=[],s=P(t.x,"X",r),f=P(t.y,"Y",r),d=P(t.w,"X",r),h=P(t.h,"Y",r),u=d;function g(){
let p=0;n.length===0&&(p=f||M(i[0])),n.length>0&&(p=M(t.autoPageSlideStartY||t.newSlideStartY||i[0])),l=(h||r.height)-p-M(i[2]),n.length>1&&(typeof t.autoPageSlideStartY==
"number"?l=(h||r.height)-M(t.autoPageSlideStartY+i[2]):typeof t.newSlideStartY=="number"?l=(h||r.height)-M(t.newSlideStartY+i[2]):f&&(l=(h||r.height)-M((f/k<i[0]?
f/k:i[0])+i[2]),l<h&&(l=h)))}if(t.verbose&&(console.log("[[VERBOSE MODE]]"),console.log("|-- TABLE PROPS -------------------------------------------------------\
-|"),console.log(`| presLayout.width ................................ = ${(r.width/k).toFixed(1)}`),console.log(`| presLayout.height ...........................\
.... = ${(r.height/k).toFixed(1)}`),console.log(`| tableProps.x .................................... = ${typeof t.x=="number"?(t.x/k).toFixed(1):t.x}`),console.
log(`| tableProps.y .................................... = ${typeof t.y=="number"?(t.y/k).toFixed(1):t.y}`),console.log(`| tableProps.w ........................\
............ = ${typeof t.w=="number"?(t.w/k).toFixed(1):t.w}`),console.log(`| tableProps.h .................................... = ${typeof t.h=="number"?(t.h/k).
toFixed(1):t.h}`),console.log(`| tableProps.slideMargin .......................... = ${t.slideMargin?String(t.slideMargin):""}`),console.log(`| tableProps.margi\
n ............................... = ${String(t.margin)}`),console.log(`| tableProps.colW ................................. = ${String(t.colW)}`),console.log(`| \
tableProps.autoPageSlideStartY .................. = ${t.autoPageSlideStartY}`),console.log(`| tableProps.autoPageCharWeight ................... = ${t.autoPageCharWeight}`),
console.log("|-- CALCULATIONS -------------------------------------------------------|"),console.log(`| tablePropX ...................................... = ${s/
k}`),console.log(`| tablePropY ...................................... = ${f/k}`),console.log(`| tablePropW ...................................... = ${d/k}`),console.
log(`| tablePropH ...................................... = ${h/k}`),console.log(`| tableCalcW ...................................... = ${u/k}`)),!t.slideMargin&&
t.slideMargin!==0&&(t.slideMargin=Na[0]),a&&typeof a._margin<"u"?Array.isArray(a._margin)?i=a._margin:isNaN(Number(a._margin))||(i=[Number(a._margin),Number(a._margin),
Number(a._margin),Number(a._margin)]):(t.slideMargin||t.slideMargin===0)&&(Array.isArray(t.slideMargin)?i=t.slideMargin:isNaN(t.slideMargin)||(i=[t.slideMargin,
t.slideMargin,t.slideMargin,t.slideMargin])),t.verbose&&console.log(`| arrInchMargins .................................. = [${i.join(", ")}]`),(e[0]||[]).forEach(
m=>{m||(m={_type:R.tablecell});let v=m.options||null;c+=Number(v?.colspan?v.colspan:1)}),t.verbose&&console.log(`| numCols .....................................\
.... = ${c}`),!d&&t.colW&&(u=Array.isArray(t.colW)?t.colW.reduce((p,m)=>p+m)*k:t.colW*c||0,t.verbose&&console.log(`| tableCalcW ................................\
...... = ${u/k}`)),o=u||M((s?s/k:i[1])+i[3]),t.verbose&&console.log(`| emuSlideTabW .................................... = ${(o/k).toFixed(1)}`),!t.colW||!Array.
isArray(t.colW))if(t.colW&&!isNaN(Number(t.colW))){let p=[];(e[0]||[]).forEach(()=>p.push(t.colW)),t.colW=[],p.forEach(v=>{Array.isArray(t.colW)&&t.colW.push(v)})}else{
t.colW=[];for(let p=0;p<c;p++)t.colW.push(o/k/c)}let x={rows:[]};return e.forEach((p,m)=>{let v=[],y=0,w=0,N=[];p.forEach(E=>{var _,G,ee,D;N.push({_type:R.tablecell,
text:[],options:E.options}),E.options.margin&&E.options.margin[0]>=1?(!((_=E.options)===null||_===void 0)&&_.margin&&E.options.margin[0]&&T(E.options.margin[0])>
y?y=T(E.options.margin[0]):t?.margin&&t.margin[0]&&T(t.margin[0])>y&&(y=T(t.margin[0])),!((G=E.options)===null||G===void 0)&&G.margin&&E.options.margin[2]&&T(E.
options.margin[2])>w?w=T(E.options.margin[2]):t?.margin&&t.margin[2]&&T(t.margin[2])>w&&(w=T(t.margin[2]))):(!((ee=E.options)===null||ee===void 0)&&ee.margin&&E.
options.margin[0]&&M(E.options.margin[0])>y?y=M(E.options.margin[0]):t?.margin&&t.margin[0]&&M(t.margin[0])>y&&(y=M(t.margin[0])),!((D=E.options)===null||D===void 0)&&
D.margin&&E.options.margin[2]&&M(E.options.margin[2])>w?w=M(E.options.margin[2]):t?.margin&&t.margin[2]&&M(t.margin[2])>w&&(w=M(t.margin[2])))}),g(),A+=y+w,t.verbose&&
m===0&&console.log(`| SLIDE [${n.length}]: emuSlideTabH ...... = ${(l/k).toFixed(1)} `),p.forEach((E,_)=>{var G;let ee={_type:R.tablecell,_lines:null,_lineHeight:M(
(!((G=E.options)===null||G===void 0)&&G.fontSize?E.options.fontSize:t.fontSize?t.fontSize:Pe)*($g+(t.autoPageLineWeight?t.autoPageLineWeight:0))/100),text:[],options:E.
options};ee.options.rowspan&&(ee._lineHeight=0),ee.options.autoPageCharWeight=t.autoPageCharWeight?t.autoPageCharWeight:null;let D=t.colW[_];E.options.colspan&&
Array.isArray(t.colW)&&(D=t.colW.filter((I,V)=>V>=_&&V<V+E.options.colspan).reduce((I,V)=>I+V)),ee._lines=om(E,D),v.push(ee)}),t.verbose&&console.log(`
| SLIDE [${n.length}]: ROW [${m}]: START...`);let C=0,S=0,B=!1;for(;!B;){let E=v[C],_=N[C];v.forEach(D=>{D._lineHeight>=S&&(S=D._lineHeight)}),A+S>l&&(t.verbose&&
(console.log(`
|-----------------------------------------------------------------------|`),console.log(`|-- NEW SLIDE CREATED (currTabH+currLineH > maxH) => ${(A/k).toFixed(2)}\
 + ${(E._lineHeight/k).toFixed(2)} > ${l/k}`),console.log(`|-----------------------------------------------------------------------|

`)),N.length>0&&N.map(I=>I.text.length).reduce((I,V)=>I+V)>0&&x.rows.push(N),n.push(x),x={rows:[]},N=[],p.forEach(I=>N.push({_type:R.tablecell,text:[],options:I.
options})),g(),A+=y+w,t.verbose&&console.log(`| SLIDE [${n.length}]: emuSlideTabH ...... = ${(l/k).toFixed(1)} `),A=0,(t.addHeaderToEach||t.autoPageRepeatHeader)&&
t._arrObjTabHeadRows&&t._arrObjTabHeadRows.forEach(I=>{let V=[],j=0;I.forEach(ce=>{V.push(ce),ce._lineHeight>j&&(j=ce._lineHeight)}),x.rows.push(V),A+=j}),_=N[C]);
let G=E._lines.shift();Array.isArray(_.text)&&(G?_.text=_.text.concat(G):_.text.length===0&&(_.text=_.text.concat({_type:R.tablecell,text:""}))),C===v.length-1&&
(A+=S),C=C<v.length-1?C+1:0,v.map(D=>D._lines.length).reduce((D,I)=>D+I)===0&&(B=!0)}N.length>0&&x.rows.push(N),t.verbose&&console.log(`- SLIDE [${n.length}]: R\
OW [${m}]: ...COMPLETE ...... emuTabCurrH = ${(A/k).toFixed(2)} ( emuSlideTabH = ${(l/k).toFixed(2)} )`)}),n.push(x),t.verbose&&(console.log(`
|================================================|`),console.log(`| FINAL: tableRowSlides.length = ${n.length}`),n.forEach(p=>console.log(p)),console.log(`|====\
============================================|

`)),n}function sm(e,t,r={},a){let i=r||{};i.slideMargin=i.slideMargin||i.slideMargin===0?i.slideMargin:.5;let o=i.w||e.presLayout.width,l=[],A=[],c=[],n=[],s=[],
f=[.5,.5,.5,.5],d=0;if(!document.getElementById(t))throw new Error('tableToSlides: Table ID "'+t+'" does not exist!');a?._margin?(Array.isArray(a._margin)?f=a._margin:
isNaN(a._margin)||(f=[a._margin,a._margin,a._margin,a._margin]),i.slideMargin=f):i?.slideMargin&&(Array.isArray(i.slideMargin)?f=i.slideMargin:isNaN(i.slideMargin)||
(f=[i.slideMargin,i.slideMargin,i.slideMargin,i.slideMargin])),o=(i.w?M(i.w):e.presLayout.width)-M(f[1]+f[3]),i.verbose&&(console.log("[[VERBOSE MODE]]"),console.
log("|-- `tableToSlides` ----------------------------------------------------|"),console.log(`| tableProps.h .................................... = ${i.h}`),console.
log(`| tableProps.w .................................... = ${i.w}`),console.log(`| pptx.presLayout.width ........................... = ${(e.presLayout.width/k).
toFixed(1)}`),console.log(`| pptx.presLayout.height .......................... = ${(e.presLayout.height/k).toFixed(1)}`),console.log(`| emuSlideTabW ...........\
......................... = ${(o/k).toFixed(1)}`));let h=document.querySelectorAll(`#${t} tr:first-child th`);h.length===0&&(h=document.querySelectorAll(`#${t} \
tr:first-child td`)),h.forEach(g=>{let x=g;if(x.getAttribute("colspan"))for(let p=0;p<Number(x.getAttribute("colspan"));p++)s.push(Math.round(x.offsetWidth/Number(
x.getAttribute("colspan"))));else s.push(x.offsetWidth)}),s.forEach(g=>{d+=g}),s.forEach((g,x)=>{let p=Number((Number(o)*(g/d*100)/100/k).toFixed(2)),m=0,v=document.
querySelector(`#${t} thead tr:first-child th:nth-child(${x+1})`);v&&(m=Number(v.getAttribute("data-pptx-min-width")));let y=document.querySelector(`#${t} thead \
tr:first-child th:nth-child(${x+1})`);y&&(m=Number(y.getAttribute("data-pptx-width"))),n.push(m>p?m:p)}),i.verbose&&console.log(`| arrColW .....................\
.................... = [${n.join(", ")}]`),["thead","tbody","tfoot"].forEach(g=>{document.querySelectorAll(`#${t} ${g} tr`).forEach(x=>{let p=x,m=[];switch(Array.
from(p.cells).forEach(v=>{let y=window.getComputedStyle(v).getPropertyValue("color").replace(/\s+/gi,"").replace("rgba(","").replace("rgb(","").replace(")","").
split(","),w=window.getComputedStyle(v).getPropertyValue("background-color").replace(/\s+/gi,"").replace("rgba(","").replace("rgb(","").replace(")","").split(",");
(window.getComputedStyle(v).getPropertyValue("background-color")==="rgba(0, 0, 0, 0)"||window.getComputedStyle(v).getPropertyValue("transparent"))&&(w=["255","2\
55","255"]);let N={align:null,bold:window.getComputedStyle(v).getPropertyValue("font-weight")==="bold"||Number(window.getComputedStyle(v).getPropertyValue("font\
-weight"))>=500,border:null,color:Qo(Number(y[0]),Number(y[1]),Number(y[2])),fill:{color:Qo(Number(w[0]),Number(w[1]),Number(w[2]))},fontFace:(window.getComputedStyle(
v).getPropertyValue("font-family")||"").split(",")[0].replace(/"/g,"").replace("inherit","").replace("initial","")||null,fontSize:Number(window.getComputedStyle(
v).getPropertyValue("font-size").replace(/[a-z]/gi,"")),margin:null,colspan:Number(v.getAttribute("colspan"))||null,rowspan:Number(v.getAttribute("rowspan"))||null,
valign:null};if(["left","center","right","start","end"].includes(window.getComputedStyle(v).getPropertyValue("text-align"))){let C=window.getComputedStyle(v).getPropertyValue(
"text-align").replace("start","left").replace("end","right");N.align=C==="center"?"center":C==="left"?"left":C==="right"?"right":null}if(["top","middle","bottom"].
includes(window.getComputedStyle(v).getPropertyValue("vertical-align"))){let C=window.getComputedStyle(v).getPropertyValue("vertical-align");N.valign=C==="top"?
"top":C==="middle"?"middle":C==="bottom"?"bottom":null}window.getComputedStyle(v).getPropertyValue("padding-left")&&(N.margin=[0,0,0,0],["padding-top","padding-\
right","padding-bottom","padding-left"].forEach((S,B)=>{N.margin[B]=Math.round(Number(window.getComputedStyle(v).getPropertyValue(S).replace(/\D/gi,"")))})),(window.
getComputedStyle(v).getPropertyValue("border-top-width")||window.getComputedStyle(v).getPropertyValue("border-right-width")||window.getComputedStyle(v).getPropertyValue(
"border-bottom-width")||window.getComputedStyle(v).getPropertyValue("border-left-width"))&&(N.border=[null,null,null,null],["top","right","bottom","left"].forEach(
(S,B)=>{let E=Math.round(Number(window.getComputedStyle(v).getPropertyValue("border-"+S+"-width").replace("px",""))),_=[];_=window.getComputedStyle(v).getPropertyValue(
"border-"+S+"-color").replace(/\s+/gi,"").replace("rgba(","").replace("rgb(","").replace(")","").split(",");let G=Qo(Number(_[0]),Number(_[1]),Number(_[2]));N.border[B]=
{pt:E,color:G}})),m.push({_type:R.tablecell,text:v.innerText,options:N})}),g){case"thead":l.push(m);break;case"tbody":A.push(m);break;case"tfoot":c.push(m);break;default:
console.log(`table parsing: unexpected table part: ${g}`);break}})}),i._arrObjTabHeadRows=l||null,i.colW=n,ad([...l,...A,...c],i,e.presLayout,a).forEach((g,x)=>{
let p=e.addSlide({masterName:i.masterSlideName||null});x===0&&(i.y=i.y||f[0]),x>0&&(i.y=i.autoPageSlideStartY||i.newSlideStartY||f[0]),i.verbose&&console.log(`|\
 opts.autoPageSlideStartY: ${i.autoPageSlideStartY} / arrInchMargins[0]: ${f[0]} => opts.y = ${i.y}`),p.addTable(g.rows,{x:i.x||f[3],y:i.y,w:Number(o)/k,colW:n,
autoPage:!1}),i.addImage&&(i.addImage.options=i.addImage.options||{},!i.addImage.image||!i.addImage.image.path&&!i.addImage.image.data?console.warn("Warning: ta\
bleToSlides.addImage requires either `path` or `data`"):p.addImage({path:i.addImage.image.path,data:i.addImage.image.data,x:i.addImage.options.x,y:i.addImage.options.
y,w:i.addImage.options.w,h:i.addImage.options.h})),i.addShape&&p.addShape(i.addShape.shapeName,i.addShape.options||{}),i.addTable&&p.addTable(i.addTable.rows,i.
addTable.options||{}),i.addText&&p.addText(i.addText.text,i.addText.options||{})})}var lm=0;function Am(e,t){e.bkgd&&(t.bkgd=e.bkgd),e.objects&&Array.isArray(e.
objects)&&e.objects.length>0&&e.objects.forEach((r,a)=>{let i=Object.keys(r)[0],o=t;_t[i]&&i==="chart"?id(o,r[i].type,r[i].data,r[i].opts):_t[i]&&i==="image"?nd(
o,r[i]):_t[i]&&i==="line"?rs(o,Lt.LINE,r[i]):_t[i]&&i==="rect"?rs(o,Lt.RECTANGLE,r[i]):_t[i]&&i==="text"?Ii(o,[{text:r[i].text}],r[i].options,!1):_t[i]&&i==="pl\
aceholder"&&(r[i].options.placeholder=r[i].options.name,delete r[i].options.name,r[i].options._placeholderType=r[i].options.type,delete r[i].options.type,r[i].options.
_placeholderIdx=100+a,Ii(o,[{text:r[i].text}],r[i].options,!0))}),e.slideNumber&&typeof e.slideNumber=="object"&&(t._slideNumberProps=e.slideNumber)}function id(e,t,r,a){
var i;function o(f){!f||f.style==="none"||(f.size!==void 0&&(isNaN(Number(f.size))||f.size<=0)&&(console.warn("Warning: chart.gridLine.size must be greater than\
 0."),delete f.size),f.style&&!["solid","dash","dot"].includes(f.style)&&(console.warn("Warning: chart.gridLine.style options: `solid`, `dash`, `dot`."),delete f.
style),f.cap&&!["flat","square","round"].includes(f.cap)&&(console.warn("Warning: chart.gridLine.cap options: `flat`, `square`, `round`."),delete f.cap))}let l=++lm,
A={_type:null,text:null,options:null,chartRid:null},c=null,n=[];Array.isArray(t)?(t.forEach(f=>{n=n.concat(f.data)}),c=r||a):(n=r,c=a),n.forEach((f,d)=>{f._dataIndex=
d,f.labels!==void 0&&!Array.isArray(f.labels[0])&&(f.labels=[f.labels])});let s=c&&typeof c=="object"?c:{};if(s._type=t,s.x=typeof s.x<"u"&&s.x!=null&&!isNaN(Number(
s.x))?s.x:1,s.y=typeof s.y<"u"&&s.y!=null&&!isNaN(Number(s.y))?s.y:1,s.w=s.w||"50%",s.h=s.h||"50%",s.objectName=s.objectName?F(s.objectName):`Chart ${e._slideObjects.
filter(f=>f._type===R.chart).length}`,["bar","col"].includes(s.barDir||"")||(s.barDir="col"),s._type===b.AREA&&(["stacked","standard","percentStacked"].includes(
s.barGrouping||"")||(s.barGrouping="standard")),s._type===b.BAR&&(["clustered","stacked","percentStacked"].includes(s.barGrouping||"")||(s.barGrouping="clustere\
d")),s._type===b.BAR3D&&(["clustered","stacked","standard","percentStacked"].includes(s.barGrouping||"")||(s.barGrouping="standard")),!((i=s.barGrouping)===null||
i===void 0)&&i.includes("tacked")&&(s.barGapWidthPct||(s.barGapWidthPct=50)),s.dataLabelPosition&&((s._type===b.AREA||s._type===b.BAR3D||s._type===b.DOUGHNUT||s.
_type===b.RADAR)&&delete s.dataLabelPosition,s._type===b.PIE&&(["bestFit","ctr","inEnd","outEnd"].includes(s.dataLabelPosition)||delete s.dataLabelPosition),(s.
_type===b.BUBBLE||s._type===b.BUBBLE3D||s._type===b.LINE||s._type===b.SCATTER)&&(["b","ctr","l","r","t"].includes(s.dataLabelPosition)||delete s.dataLabelPosition),
s._type===b.BAR&&(["stacked","percentStacked"].includes(s.barGrouping||"")||["ctr","inBase","inEnd"].includes(s.dataLabelPosition)||delete s.dataLabelPosition,[
"clustered"].includes(s.barGrouping||"")||["ctr","inBase","inEnd","outEnd"].includes(s.dataLabelPosition)||delete s.dataLabelPosition)),s.dataLabelBkgrdColors=s.
dataLabelBkgrdColors||!s.dataLabelBkgrdColors?s.dataLabelBkgrdColors:!1,["b","l","r","t","tr"].includes(s.legendPos||"")||(s.legendPos="r"),["cone","coneToMax",
"box","cylinder","pyramid","pyramidToMax"].includes(s.bar3DShape||"")||(s.bar3DShape="box"),["circle","dash","diamond","dot","none","square","triangle"].includes(
s.lineDataSymbol||"")||(s.lineDataSymbol="circle"),["gap","span"].includes(s.displayBlanksAs||"")||(s.displayBlanksAs="span"),["standard","marker","filled"].includes(
s.radarStyle||"")||(s.radarStyle="standard"),s.lineDataSymbolSize=s.lineDataSymbolSize&&!isNaN(s.lineDataSymbolSize)?s.lineDataSymbolSize:6,s.lineDataSymbolLineSize=
s.lineDataSymbolLineSize&&!isNaN(s.lineDataSymbolLineSize)?T(s.lineDataSymbolLineSize):T(.75),s.layout&&["x","y","w","h"].forEach(f=>{let d=s.layout[f];(isNaN(Number(
d))||d<0||d>1)&&(console.warn("Warning: chart.layout."+f+" can only be 0-1"),delete s.layout[f])}),s.catGridLine=s.catGridLine||(s._type===b.SCATTER?{color:"D9D\
9D9",size:1}:{style:"none"}),s.valGridLine=s.valGridLine||(s._type===b.SCATTER?{color:"D9D9D9",size:1}:{}),s.serGridLine=s.serGridLine||(s._type===b.SCATTER?{color:"\
D9D9D9",size:1}:{style:"none"}),o(s.catGridLine),o(s.valGridLine),o(s.serGridLine),ns(s.shadow),s.showDataTable=s.showDataTable||!s.showDataTable?s.showDataTable:
!1,s.showDataTableHorzBorder=s.showDataTableHorzBorder||!s.showDataTableHorzBorder?s.showDataTableHorzBorder:!0,s.showDataTableVertBorder=s.showDataTableVertBorder||
!s.showDataTableVertBorder?s.showDataTableVertBorder:!0,s.showDataTableOutline=s.showDataTableOutline||!s.showDataTableOutline?s.showDataTableOutline:!0,s.showDataTableKeys=
s.showDataTableKeys||!s.showDataTableKeys?s.showDataTableKeys:!0,s.showLabel=s.showLabel||!s.showLabel?s.showLabel:!1,s.showLegend=s.showLegend||!s.showLegend?s.
showLegend:!1,s.showPercent=s.showPercent||!s.showPercent?s.showPercent:!0,s.showTitle=s.showTitle||!s.showTitle?s.showTitle:!1,s.showValue=s.showValue||!s.showValue?
s.showValue:!1,s.showLeaderLines=s.showLeaderLines||!s.showLeaderLines?s.showLeaderLines:!1,s.catAxisLineShow=typeof s.catAxisLineShow<"u"?s.catAxisLineShow:!0,
s.valAxisLineShow=typeof s.valAxisLineShow<"u"?s.valAxisLineShow:!0,s.serAxisLineShow=typeof s.serAxisLineShow<"u"?s.serAxisLineShow:!0,s.v3DRotX=!isNaN(s.v3DRotX)&&
s.v3DRotX>=-90&&s.v3DRotX<=90?s.v3DRotX:30,s.v3DRotY=!isNaN(s.v3DRotY)&&s.v3DRotY>=0&&s.v3DRotY<=360?s.v3DRotY:30,s.v3DRAngAx=s.v3DRAngAx||!s.v3DRAngAx?s.v3DRAngAx:
!0,s.v3DPerspective=!isNaN(s.v3DPerspective)&&s.v3DPerspective>=0&&s.v3DPerspective<=240?s.v3DPerspective:30,s.barGapWidthPct=!isNaN(s.barGapWidthPct)&&s.barGapWidthPct>=
0&&s.barGapWidthPct<=1e3?s.barGapWidthPct:150,s.barGapDepthPct=!isNaN(s.barGapDepthPct)&&s.barGapDepthPct>=0&&s.barGapDepthPct<=1e3?s.barGapDepthPct:150,s.chartColors=
Array.isArray(s.chartColors)?s.chartColors:s._type===b.PIE||s._type===b.DOUGHNUT?am:Ba,s.chartColorsOpacity=s.chartColorsOpacity&&!isNaN(s.chartColorsOpacity)?s.
chartColorsOpacity:null,s.border=s.border&&typeof s.border=="object"?s.border:null,s.border&&(!s.border.pt||isNaN(s.border.pt))&&(s.border.pt=Dr.pt),s.border&&(!s.
border.color||typeof s.border.color!="string")&&(s.border.color=Dr.color),s.plotArea=s.plotArea||{},s.plotArea.border=s.plotArea.border&&typeof s.plotArea.border==
"object"?s.plotArea.border:null,s.plotArea.border&&(!s.plotArea.border.pt||isNaN(s.plotArea.border.pt))&&(s.plotArea.border.pt=Dr.pt),s.plotArea.border&&(!s.plotArea.
border.color||typeof s.plotArea.border.color!="string")&&(s.plotArea.border.color=Dr.color),s.border&&(s.plotArea.border=s.border),s.plotArea.fill=s.plotArea.fill||
{color:null,transparency:null},s.fill&&(s.plotArea.fill.color=s.fill),s.chartArea=s.chartArea||{},s.chartArea.border=s.chartArea.border&&typeof s.chartArea.border==
"object"?s.chartArea.border:null,s.chartArea.border&&(s.chartArea.border={color:s.chartArea.border.color||Dr.color,pt:s.chartArea.border.pt||Dr.pt}),s.chartArea.
roundedCorners=typeof s.chartArea.roundedCorners=="boolean"?s.chartArea.roundedCorners:!0,s.dataBorder=s.dataBorder&&typeof s.dataBorder=="object"?s.dataBorder:
null,s.dataBorder&&(!s.dataBorder.pt||isNaN(s.dataBorder.pt))&&(s.dataBorder.pt=.75),s.dataBorder&&s.dataBorder.color){let f=typeof s.dataBorder.color=="string"&&
s.dataBorder.color.length===6&&/^[0-9A-Fa-f]{6}$/.test(s.dataBorder.color),d=Object.values(Mi).includes(s.dataBorder.color);!f&&!d&&(s.dataBorder.color="F9F9F9")}
return!s.dataLabelFormatCode&&s._type===b.SCATTER&&(s.dataLabelFormatCode="General"),!s.dataLabelFormatCode&&(s._type===b.PIE||s._type===b.DOUGHNUT)&&(s.dataLabelFormatCode=
s.showPercent?"0%":"General"),s.dataLabelFormatCode=s.dataLabelFormatCode&&typeof s.dataLabelFormatCode=="string"?s.dataLabelFormatCode:"#,##0",!s.dataLabelFormatScatter&&
s._type===b.SCATTER&&(s.dataLabelFormatScatter="custom"),s.lineSize=typeof s.lineSize=="number"?s.lineSize:2,s.valAxisMajorUnit=typeof s.valAxisMajorUnit=="numb\
er"?s.valAxisMajorUnit:null,s._type===b.AREA||s._type===b.BAR||s._type===b.BAR3D||s._type===b.LINE?s.catAxisMultiLevelLabels=!!s.catAxisMultiLevelLabels:delete s.
catAxisMultiLevelLabels,A._type="chart",A.options=s,A.chartRid=ft(e),e._relsChart.push({rId:ft(e),data:n,opts:s,type:s._type,globalId:l,fileName:`chart${l}.xml`,
Target:`/ppt/charts/chart${l}.xml`}),e._slideObjects.push(A),A}function nd(e,t){let r={_type:null,text:null,options:null,image:null,imageRid:null,hyperlink:null},
a=t.x||0,i=t.y||0,o=t.w||0,l=t.h||0,A=t.sizing||null,c=t.hyperlink||"",n=t.data||"",s=t.path||"",f=ft(e),d=t.objectName?F(t.objectName):`Image ${e._slideObjects.
filter(u=>u._type===R.image).length}`;if(!s&&!n)return console.error("ERROR: addImage() requires either 'data' or 'path' parameter!"),null;if(s&&typeof s!="stri\
ng")return console.error(`ERROR: addImage() 'path' should be a string, ex: {path:'/img/sample.png'} - you sent ${String(s)}`),null;if(n&&typeof n!="string")return console.
error(`ERROR: addImage() 'data' should be a string, ex: {data:'image/png;base64,NMP[...]'} - you sent ${String(n)}`),null;if(n&&typeof n=="string"&&!n.toLowerCase().
includes("base64,"))return console.error("ERROR: Image `data` value lacks a base64 header! Ex: 'image/png;base64,NMP[...]')"),null;let h=(s.substring(s.lastIndexOf(
"/")+1).split("?")[0].split(".").pop().split("#")[0]||"png").toLowerCase();if(n&&/image\/(\w+);/.exec(n)&&/image\/(\w+);/.exec(n).length>0?h=/image\/(\w+);/.exec(
n)[1]:n?.toLowerCase().includes("image/svg+xml")&&(h="svg"),r._type=R.image,r.image=s||"preencoded.png",r.options={x:a||0,y:i||0,w:o||1,h:l||1,altText:t.altText||
"",rounding:typeof t.rounding=="boolean"?t.rounding:!1,sizing:A,placeholder:t.placeholder,rotate:t.rotate||0,flipV:t.flipV||!1,flipH:t.flipH||!1,transparency:t.
transparency||0,objectName:d,shadow:ns(t.shadow)},h==="svg")e._relsMedia.push({path:s||n+"png",type:"image/png",extn:"png",data:n||"",rId:f,Target:`../media/ima\
ge-${e._slideNum}-${e._relsMedia.length+1}.png`,isSvgPng:!0,svgSize:{w:P(r.options.w,"X",e._presLayout),h:P(r.options.h,"Y",e._presLayout)}}),r.imageRid=f,e._relsMedia.
push({path:s||n,type:"image/svg+xml",extn:h,data:n||"",rId:f+1,Target:`../media/image-${e._slideNum}-${e._relsMedia.length+1}.${h}`}),r.imageRid=f+1;else{let u=e.
_relsMedia.filter(g=>g.path&&g.path===s&&g.type==="image/"+h&&!g.isDuplicate)[0];e._relsMedia.push({path:s||"preencoded."+h,type:"image/"+h,extn:h,data:n||"",rId:f,
isDuplicate:!!u?.Target,Target:u?.Target?u.Target:`../media/image-${e._slideNum}-${e._relsMedia.length+1}.${h}`}),r.imageRid=f}if(typeof c=="object"){if(!c.url&&
!c.slide)throw new Error("ERROR: `hyperlink` option requires either: `url` or `slide`");f++,e._rels.push({type:R.hyperlink,data:c.slide?"slide":"dummy",rId:f,Target:c.
url||c.slide.toString()}),c._rId=f,r.hyperlink=c}e._slideObjects.push(r)}function cm(e,t){let r=t.x||0,a=t.y||0,i=t.w||2,o=t.h||2,l=t.data||"",A=t.link||"",c=t.
path||"",n=t.type||"audio",s="",f=t.cover||im,d=t.objectName?F(t.objectName):`Media ${e._slideObjects.filter(u=>u._type===R.media).length}`,h={_type:R.media};if(!c&&
!l&&n!=="online")throw new Error("addMedia() error: either `data` or `path` are required!");if(l&&!l.toLowerCase().includes("base64,"))throw new Error("addMedia\
() error: `data` value lacks a base64 header! Ex: 'video/mpeg;base64,NMP[...]')");if(!f.toLowerCase().includes("base64,"))throw new Error("addMedia() error: `co\
ver` value lacks a base64 header! Ex: 'data:image/png;base64,iV[...]')");if(n==="online"&&!A)throw new Error("addMedia() error: online videos require `link` val\
ue");if(s=t.extn||(l?l.split(";")[0].split("/")[1]:c.split(".").pop())||"mp3",h.mtype=n,h.media=c||"preencoded.mov",h.options={},h.options.x=r,h.options.y=a,h.options.
w=i,h.options.h=o,h.options.objectName=d,n==="online"){let u=ft(e);e._relsMedia.push({path:c||"preencoded"+s,data:"dummy",type:"online",extn:s,rId:u,Target:A}),
h.mediaRid=u,e._relsMedia.push({path:"preencoded.png",data:f,type:"image/png",extn:"png",rId:ft(e),Target:`../media/image-${e._slideNum}-${e._relsMedia.length+1}\
.png`})}else{let u=e._relsMedia.filter(x=>x.path&&x.path===c&&x.type===n+"/"+s&&!x.isDuplicate)[0],g=ft(e);e._relsMedia.push({path:c||"preencoded"+s,type:n+"/"+
s,extn:s,data:l||"",rId:g,isDuplicate:!!u?.Target,Target:u?.Target?u.Target:`../media/media-${e._slideNum}-${e._relsMedia.length+1}.${s}`}),h.mediaRid=g,e._relsMedia.
push({path:c||"preencoded"+s,type:n+"/"+s,extn:s,data:l||"",rId:ft(e),isDuplicate:!!u?.Target,Target:u?.Target?u.Target:`../media/media-${e._slideNum}-${e._relsMedia.
length+0}.${s}`}),e._relsMedia.push({path:"preencoded.png",type:"image/png",extn:"png",data:f,rId:ft(e),Target:`../media/image-${e._slideNum}-${e._relsMedia.length+
1}.png`})}e._slideObjects.push(h)}function fm(e,t){e._slideObjects.push({_type:R.notes,text:[{text:t}]})}function rs(e,t,r){let a=typeof r=="object"?r:{};a.line=
a.line||{type:"none"};let i={_type:R.text,shape:t||Lt.RECTANGLE,options:a,text:null};if(!t)throw new Error("Missing/Invalid shape parameter! Example: `addShape(\
pptxgen.shapes.LINE, {x:1, y:1, w:1, h:1});`");let o={type:a.line.type||"solid",color:a.line.color||ed,transparency:a.line.transparency||0,width:a.line.width||1,
dashType:a.line.dashType||"solid",beginArrowType:a.line.beginArrowType||null,endArrowType:a.line.endArrowType||null};if(typeof a.line=="object"&&a.line.type!=="\
none"&&(a.line=o),a.x=a.x||(a.x===0?0:1),a.y=a.y||(a.y===0?0:1),a.w=a.w||(a.w===0?0:1),a.h=a.h||(a.h===0?0:1),a.objectName=a.objectName?F(a.objectName):`Shape ${e.
_slideObjects.filter(l=>l._type===R.text).length}`,typeof a.line=="string"){let l=o;l.color=String(a.line),a.line=l}typeof a.lineSize=="number"&&(a.line.width=a.
lineSize),typeof a.lineDash=="string"&&(a.line.dashType=a.lineDash),typeof a.lineHead=="string"&&(a.line.beginArrowType=a.lineHead),typeof a.lineTail=="string"&&
(a.line.endArrowType=a.lineTail),Fr(e,i),e._slideObjects.push(i)}function dm(e,t,r,a,i,o,l){let A=[e],c=r&&typeof r=="object"?r:{};c.objectName=c.objectName?F(c.
objectName):`Table ${e._slideObjects.filter(d=>d._type===R.table).length}`;{if(t===null||t.length===0||!Array.isArray(t))throw new Error("addTable: Array expect\
ed! EX: 'slide.addTable( [rows], {options} );' (https://gitbrent.github.io/PptxGenJS/docs/api-tables.html)");if(!t[0]||!Array.isArray(t[0]))throw new Error("add\
Table: 'rows' should be an array of cells! EX: 'slide.addTable( [ ['A'], ['B'], {text:'C',options:{align:'center'}} ] );' (https://gitbrent.github.io/PptxGenJS/\
docs/api-tables.html)")}let n=[];t.forEach(d=>{let h=[];Array.isArray(d)?d.forEach(u=>{let g={_type:R.tablecell,text:"",options:typeof u=="object"&&u.options?u.
options:{}};typeof u=="string"||typeof u=="number"?g.text=u.toString():u.text&&(typeof u.text=="string"||typeof u.text=="number"?g.text=u.text.toString():u.text&&
(g.text=u.text),u.options&&typeof u.options=="object"&&(g.options=u.options)),g.options.border=g.options.border||c.border||[{type:"none"},{type:"none"},{type:"n\
one"},{type:"none"}];let x=g.options.border;!Array.isArray(x)&&typeof x=="object"&&(g.options.border=[x,x,x,x]),g.options.border[0]||(g.options.border[0]={type:"\
none"}),g.options.border[1]||(g.options.border[1]={type:"none"}),g.options.border[2]||(g.options.border[2]={type:"none"}),g.options.border[3]||(g.options.border[3]=
{type:"none"}),[0,1,2,3].forEach(m=>{g.options.border[m]={type:g.options.border[m].type||Lr.type,color:g.options.border[m].color||Lr.color,pt:typeof g.options.border[m].
pt=="number"?g.options.border[m].pt:Lr.pt}}),h.push(g)}):(console.log("addTable: tableRows has a bad row. A row should be an array of cells. You provided:"),console.
log(d)),n.push(h)}),c.x=P(c.x||(c.x===0?0:k/2),"X",i),c.y=P(c.y||(c.y===0?0:k/2),"Y",i),c.h&&(c.h=P(c.h,"Y",i)),c.fontSize=c.fontSize||Pe,c.margin=c.margin===0||
c.margin?c.margin:$f,typeof c.margin=="number"&&(c.margin=[Number(c.margin),Number(c.margin),Number(c.margin),Number(c.margin)]),JSON.stringify({arrRows:n}).indexOf(
"hyperlink")===-1&&(c.color||(c.color=c.color||ye)),typeof c.border=="string"?(console.warn("addTable `border` option must be an object. Ex: `{border: {type:'no\
ne'}}`"),c.border=null):Array.isArray(c.border)&&[0,1,2,3].forEach(d=>{c.border[d]=c.border[d]?{type:c.border[d].type||Lr.type,color:c.border[d].color||Lr.color,
pt:c.border[d].pt||Lr.pt}:{type:"none"}}),c.autoPage=typeof c.autoPage=="boolean"?c.autoPage:!1,c.autoPageRepeatHeader=typeof c.autoPageRepeatHeader=="boolean"?
c.autoPageRepeatHeader:!1,c.autoPageHeaderRows=typeof c.autoPageHeaderRows<"u"&&!isNaN(Number(c.autoPageHeaderRows))?Number(c.autoPageHeaderRows):1,c.autoPageLineWeight=
typeof c.autoPageLineWeight<"u"&&!isNaN(Number(c.autoPageLineWeight))?Number(c.autoPageLineWeight):0,c.autoPageLineWeight&&(c.autoPageLineWeight>1?c.autoPageLineWeight=
1:c.autoPageLineWeight<-1&&(c.autoPageLineWeight=-1));let s=Na;if(a&&typeof a._margin<"u"&&(Array.isArray(a._margin)?s=a._margin:isNaN(Number(a._margin))||(s=[Number(
a._margin),Number(a._margin),Number(a._margin),Number(a._margin)])),c.colW){let d=n[0].reduce((h,u)=>{var g;return!((g=u?.options)===null||g===void 0)&&g.colspan&&
typeof u.options.colspan=="number"?h+=u.options.colspan:h+=1,h},0);typeof c.colW=="string"||typeof c.colW=="number"||c.colW&&Array.isArray(c.colW)&&c.colW.length===
1&&d>1?(c.w=Math.floor(Number(c.colW)*d),c.colW=null):c.colW&&Array.isArray(c.colW)&&c.colW.length!==d&&(console.warn("addTable: mismatch: (colW.length != data.\
length) Therefore, defaulting to evenly distributed col widths."),c.colW=null)}else c.w?c.w=P(c.w,"X",i):c.w=Math.floor(i._sizeW/k-s[1]-s[3]);c.x&&c.x<20&&(c.x=
M(c.x)),c.y&&c.y<20&&(c.y=M(c.y)),c.w&&typeof c.w=="number"&&c.w<20&&(c.w=M(c.w)),c.h&&typeof c.h=="number"&&c.h<20&&(c.h=M(c.h)),n.forEach(d=>{d.forEach((h,u)=>{
typeof h=="number"||typeof h=="string"?d[u]={_type:R.tablecell,text:String(d[u]),options:c}:typeof h=="object"&&(typeof h.text=="number"?d[u].text=d[u].text.toString():
(typeof h.text>"u"||h.text===null)&&(d[u].text=""),d[u].options=h.options||{},d[u]._type=R.tablecell)})});let f=[];return c&&!c.autoPage?(Fr(e,n),e._slideObjects.
push({_type:R.table,arrTabRows:n,options:Object.assign({},c)})):(c.autoPageRepeatHeader&&(c._arrObjTabHeadRows=n.filter((d,h)=>h<c.autoPageHeaderRows)),ad(n,c,i,
a).forEach((d,h)=>{l(e._slideNum+h)||A.push(o({masterName:a?._name||null})),h>0&&(c.y=M(c.autoPageSlideStartY||c.newSlideStartY||s[0]));{let u=l(e._slideNum+h);
c.autoPage=!1,Fr(u,d.rows),u.addTable(d.rows,Object.assign({},c)),h>0&&f.push(u)}})),f}function Ii(e,t,r,a){let i={_type:a?R.placeholder:R.text,shape:r?.shape||
Lt.RECTANGLE,text:!t||t.length===0?[{text:"",options:null}]:t,options:r||{}};function o(l){{if(l.placeholder||(l.color=l.color||i.options.color||e.color||ye),(l.
placeholder||a)&&(l.bullet=l.bullet||!1),l.placeholder&&e._slideLayout&&e._slideLayout._slideObjects){let A=e._slideLayout._slideObjects.filter(c=>c._type==="pl\
aceholder"&&c.options&&c.options.placeholder&&c.options.placeholder===l.placeholder)[0];A?.options&&(l=Object.assign(Object.assign({},l),A.options))}if(l.objectName=
l.objectName?F(l.objectName):`Text ${e._slideObjects.filter(A=>A._type===R.text).length}`,l.shape===Lt.LINE){let A={type:l.line.type||"solid",color:l.line.color||
ed,transparency:l.line.transparency||0,width:l.line.width||1,dashType:l.line.dashType||"solid",beginArrowType:l.line.beginArrowType||null,endArrowType:l.line.endArrowType||
null};if(typeof l.line=="object"&&(l.line=A),typeof l.line=="string"){let c=A;typeof l.line=="string"&&(c.color=l.line),l.line=c}typeof l.lineSize=="number"&&(l.
line.width=l.lineSize),typeof l.lineDash=="string"&&(l.line.dashType=l.lineDash),typeof l.lineHead=="string"&&(l.line.beginArrowType=l.lineHead),typeof l.lineTail==
"string"&&(l.line.endArrowType=l.lineTail)}l.line=l.line||{},l.lineSpacing=l.lineSpacing&&!isNaN(l.lineSpacing)?l.lineSpacing:null,l.lineSpacingMultiple=l.lineSpacingMultiple&&
!isNaN(l.lineSpacingMultiple)?l.lineSpacingMultiple:null,l._bodyProp=l._bodyProp||{},l._bodyProp.autoFit=l.autoFit||!1,l._bodyProp.anchor=l.placeholder?null:Nr.
ctr,l._bodyProp.vert=l.vert||null,l._bodyProp.wrap=typeof l.wrap=="boolean"?l.wrap:!0,(l.inset&&!isNaN(Number(l.inset))||l.inset===0)&&(l._bodyProp.lIns=M(l.inset),
l._bodyProp.rIns=M(l.inset),l._bodyProp.tIns=M(l.inset),l._bodyProp.bIns=M(l.inset)),typeof l.underline=="boolean"&&l.underline===!0&&(l.underline={style:"sng"})}
return(l.align||"").toLowerCase().indexOf("c")===0?l._bodyProp.align=Er.center:(l.align||"").toLowerCase().indexOf("l")===0?l._bodyProp.align=Er.left:(l.align||
"").toLowerCase().indexOf("r")===0?l._bodyProp.align=Er.right:(l.align||"").toLowerCase().indexOf("j")===0&&(l._bodyProp.align=Er.justify),(l.valign||"").toLowerCase().
indexOf("b")===0?l._bodyProp.anchor=Nr.b:(l.valign||"").toLowerCase().indexOf("m")===0?l._bodyProp.anchor=Nr.ctr:(l.valign||"").toLowerCase().indexOf("t")===0&&
(l._bodyProp.anchor=Nr.t),ns(l.shadow),l}i.options=o(i.options),i.text.forEach(l=>l.options=o(l.options||{})),Fr(e,i.text||""),e._slideObjects.push(i)}function hm(e){
(e._slideLayout._slideObjects||[]).forEach(t=>{t._type===R.placeholder&&e._slideObjects.filter(r=>r.options&&r.options.placeholder===t.options.placeholder).length===
0&&Ii(e,[{text:""}],t.options,!1)})}function od(e,t){var r;if(t.bkgd&&(t.background||(t.background={}),typeof t.bkgd=="string"?t.background.color=t.bkgd:(t.bkgd.
data&&(t.background.data=t.bkgd.data),t.bkgd.path&&(t.background.path=t.bkgd.path),t.bkgd.src&&(t.background.path=t.bkgd.src))),!((r=t.background)===null||r===void 0)&&
r.fill&&(t.background.color=t.background.fill),e&&(e.path||e.data)){e.path=e.path||"preencoded.png";let a=(e.path.split(".").pop()||"png").split("?")[0];a==="jp\
g"&&(a="jpeg"),t._relsMedia=t._relsMedia||[];let i=t._relsMedia.length+1;t._relsMedia.push({path:e.path,type:R.image,extn:a,data:e.data||null,rId:i,Target:`../m\
edia/${(t._name||"").replace(/\s+/gi,"-")}-image-${t._relsMedia.length+1}.${a}`}),t._bkgdImgRid=i}}function Fr(e,t,r){let a=[];typeof t=="string"||typeof t=="nu\
mber"||(Array.isArray(t)?a=t:typeof t=="object"&&(a=[t]),a.forEach((i,o)=>{if(r&&r[o]&&r[o].hyperlink&&(i.options=Object.assign(Object.assign({},i.options),r[o])),
Array.isArray(i)){let l=[];i.forEach(A=>{A.options&&!A.text.options&&l.push(A.options)}),Fr(e,i,l)}else if(Array.isArray(i.text))Fr(e,i.text,r&&r[o]?[r[o]]:void 0);else if(i&&
typeof i=="object"&&i.options&&i.options.hyperlink&&!i.options.hyperlink._rId)if(typeof i.options.hyperlink!="object")console.log("ERROR: text `hyperlink` optio\
n should be an object. Ex: `hyperlink: {url:'https://github.com'}` ");else if(!i.options.hyperlink.url&&!i.options.hyperlink.slide)console.log("ERROR: 'hyperlin\
k requires either: `url` or `slide`'");else{let l=ft(e);e._rels.push({type:R.hyperlink,data:i.options.hyperlink.slide?"slide":"dummy",rId:l,Target:F(i.options.hyperlink.
url)||i.options.hyperlink.slide.toString()}),i.options.hyperlink._rId=l}else i&&typeof i=="object"&&i.options&&i.options.hyperlink&&i.options.hyperlink._rId&&e.
_rels.filter(l=>l.rId===i.options.hyperlink._rId).length===0&&e._rels.push({type:R.hyperlink,data:i.options.hyperlink.slide?"slide":"dummy",rId:i.options.hyperlink.
_rId,Target:F(i.options.hyperlink.url)||i.options.hyperlink.slide.toString()})}))}var as=class{constructor(t){var r;this.addSlide=t.addSlide,this.getSlide=t.getSlide,
this._name=`Slide ${t.slideNumber}`,this._presLayout=t.presLayout,this._rId=t.slideRId,this._rels=[],this._relsChart=[],this._relsMedia=[],this._setSlideNum=t.setSlideNum,
this._slideId=t.slideId,this._slideLayout=t.slideLayout||null,this._slideNum=t.slideNumber,this._slideObjects=[],this._slideNumberProps=!((r=this._slideLayout)===
null||r===void 0)&&r._slideNumberProps?this._slideLayout._slideNumberProps:null}set bkgd(t){this._bkgd=t,(!this._background||!this._background.color)&&(this._background||
(this._background={}),typeof t=="string"&&(this._background.color=t))}get bkgd(){return this._bkgd}set background(t){this._background=t,t&&od(t,this)}get background(){
return this._background}set color(t){this._color=t}get color(){return this._color}set hidden(t){this._hidden=t}get hidden(){return this._hidden}set slideNumber(t){
this._slideNumberProps=t,this._setSlideNum(t)}get slideNumber(){return this._slideNumberProps}get newAutoPagedSlides(){return this._newAutoPagedSlides}addChart(t,r,a){
let i=a||{};return i._type=t,id(this,t,r,a),this}addImage(t){return nd(this,t),this}addMedia(t){return cm(this,t),this}addNotes(t){return fm(this,t),this}addShape(t,r){
return rs(this,t,r),this}addTable(t,r){return this._newAutoPagedSlides=dm(this,t,r,this._slideLayout,this._presLayout,this.addSlide,this.getSlide),this}addText(t,r){
return Ii(this,typeof t=="string"||typeof t=="number"?[{text:t,options:r}]:t,r,!1),this}};function um(e,t){return Ee(this,void 0,void 0,function*(){let r=e.data;
return yield new Promise((a,i)=>{var o,l;let A=new is.default,c=(r.length-1)*2+1,n=((l=(o=r[0])===null||o===void 0?void 0:o.labels)===null||l===void 0?void 0:l.
length)>1;A.folder("_rels"),A.folder("docProps"),A.folder("xl/_rels"),A.folder("xl/tables"),A.folder("xl/theme"),A.folder("xl/worksheets"),A.folder("xl/workshee\
ts/_rels"),A.file("[Content_Types].xml",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/con\
tent-types">  <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>  <Default Extension="xml" ContentType="applicat\
ion/xml"/>  <Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>  <Override PartName\
="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>  <Override PartName="/xl/theme/theme1.xml\
" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>  <Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-offic\
edocument.spreadsheetml.styles+xml"/>  <Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.share\
dStrings+xml"/>  <Override PartName="/xl/tables/table1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml"/>  <Override Par\
tName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>  <Override PartName="/docProps/app.xml" ContentType="appli\
cation/vnd.openxmlformats-officedocument.extended-properties+xml"/></Types>
`),A.file("_rels/.rels",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationshi\
ps"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/><Relationsh\
ip Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/><Relationship Id="rId3" T\
ype="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>
`),A.file("docProps/app.xml",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/ex\
tended-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"><Application>Microsoft Macintosh Excel</Application><DocSecur\
ity>0</DocSecurity><ScaleCrop>false</ScaleCrop><HeadingPairs><vt:vector size="2" baseType="variant"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant><vt:\
variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts><vt:vector size="1" baseType="lpstr"><vt:lpstr>Sheet1</vt:lpstr></vt:vector></Tit\
lesOfParts><Company></Company><LinksUpToDate>false</LinksUpToDate><SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged><AppVersion>16.0300</A\
ppVersion></Properties>
`),A.file("docProps/core.xml",'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/200\
6/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:dcmitype="http://purl.org/dc/dcmitype/" \
xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><dc:creator>PptxGenJS</dc:creator><cp:lastModifiedBy>PptxGenJS</cp:lastModifiedBy><dcterms:created xsi:typ\
e="dcterms:W3CDTF">'+new Date().toISOString()+'</dcterms:created><dcterms:modified xsi:type="dcterms:W3CDTF">'+new Date().toISOString()+"</dcterms:modified></cp\
:coreProperties>"),A.file("xl/_rels/workbook.xml.rels",'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlforma\
ts.org/package/2006/relationships"><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"\
/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/><Relationship Id="rId1" Ty\
pe="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId4" Type="http://schemas.\
openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>'),A.file("xl/styles.xml",`<?xml version="1.0" e\
ncoding="UTF-8" standalone="yes"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="1"><numFmt numFmtId="0" formatCo\
de="General"/></numFmts><fonts count="4"><font><sz val="9"/><color indexed="8"/><name val="Geneva"/></font><font><sz val="9"/><color indexed="8"/><name val="Gen\
eva"/></font><font><sz val="10"/><color indexed="8"/><name val="Geneva"/></font><font><sz val="18"/><color indexed="8"/><name val="Arial"/></font></fonts><fills\
 count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills><borders count="1"><border><left/><right/><top\
/><bottom/><diagonal/></border></borders><dxfs count="0"/><tableStyles count="0"/><colors><indexedColors><rgbColor rgb="ff000000"/><rgbColor rgb="ffffffff"/><rg\
bColor rgb="ffff0000"/><rgbColor rgb="ff00ff00"/><rgbColor rgb="ff0000ff"/><rgbColor rgb="ffffff00"/><rgbColor rgb="ffff00ff"/><rgbColor rgb="ff00ffff"/><rgbCol\
or rgb="ff000000"/><rgbColor rgb="ffffffff"/><rgbColor rgb="ff878787"/><rgbColor rgb="fff9f9f9"/></indexedColors></colors></styleSheet>
`),A.file("xl/theme/theme1.xml",'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"\
 name="Office Theme"><a:themeElements><a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastC\
lr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2>\
<a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4><a:accent5><a:srgbClr val="\
5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHli\
nk></a:clrScheme><a:fontScheme name="Office"><a:majorFont><a:latin typeface="Calibri Light" panose="020F0302020204030204"/><a:ea typeface=""/><a:cs typeface=""/\
><a:font script="Jpan" typeface="Yu Gothic Light"/><a:font script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="DengXian Light"/><a:font script="Hant\
" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font script="Arab" typeface="Times New Roman"/><a:font script="Hebr" typeface="Times New Roman"/><a:font script="Thai" typeface="Tahoma"/>\
<a:font script="Ethi" typeface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="MoolBo\
ran"/><a:font script="Knda" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" typeface=\
"Plantagenet Cherokee"/><a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typeface\
="MV Boli"/><a:font script="Deva" typeface="Mangal"/><a:font script="Telu" typeface="Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc" typ\
eface="Estrangelo Edessa"/><a:font script="Orya" typeface="Kalinga"/><a:font script="Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/><a:fo\
nt script="Sinh" typeface="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian Baiti"/><a:font script="Viet" typeface="Times New Roman"/><a:font script="Ui\
gh" typeface="Microsoft Uighur"/><a:font script="Geor" typeface="Sylfaen"/></a:majorFont><a:minorFont><a:latin typeface="Calibri" panose="020F0502020204030204"/\
><a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="Yu Gothic"/><a:font script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="DengX\
ian"/><a:font script="Hant" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font script="Arab" typeface="Arial"/><a:font script="Hebr" typeface="Arial"/><a:font script="Thai" typeface="Tah\
oma"/><a:font script="Ethi" typeface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="\
DaunPenh"/><a:font script="Knda" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" type\
face="Plantagenet Cherokee"/><a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typ\
eface="MV Boli"/><a:font script="Deva" typeface="Mangal"/><a:font script="Telu" typeface="Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc\
" typeface="Estrangelo Edessa"/><a:font script="Orya" typeface="Kalinga"/><a:font script="Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/>\
<a:font script="Sinh" typeface="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian Baiti"/><a:font script="Viet" typeface="Arial"/><a:font script="Uigh" t\
ypeface="Microsoft Uighur"/><a:font script="Geor" typeface="Sylfaen"/></a:minorFont></a:fontScheme><a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:sc\
hemeClr val="phClr"/></a:solidFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:lumMod val="110000"/><a:satMod val="105000"/>\
<a:tint val="67000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:lumMod val="105000"/><a:satMod val="103000"/><a:tint val="73000"/></a:sc\
hemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="105000"/><a:satMod val="109000"/><a:tint val="81000"/></a:schemeClr></a:gs></a:gsLst><\
a:lin ang="5400000" scaled="0"/></a:gradFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:satMod val="103000"/><a:lumMod val=\
"102000"/><a:tint val="94000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:satMod val="110000"/><a:lumMod val="100000"/><a:shade val="100\
000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="99000"/><a:satMod val="120000"/><a:shade val="78000"/></a:schemeClr></a:gs\
></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill></a:fillStyleLst><a:lnStyleLst><a:ln w="6350" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeCl\
r val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w="12700" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr v\
al="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w="19050" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val=\
"phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:e\
ffectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst><a:outerShdw blurRad="57150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0"><a:srgb\
Clr val="000000"><a:alpha val="63000"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr va\
l="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"><a:tint val="95000"/><a:satMod val="170000"/></a:schemeClr></a:solidFill><a:gradFill rotWithShape\
="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:tint val="93000"/><a:satMod val="150000"/><a:shade val="98000"/><a:lumMod val="102000"/></a:schemeClr></\
a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:tint val="98000"/><a:satMod val="130000"/><a:shade val="90000"/><a:lumMod val="103000"/></a:schemeClr></a:gs>\
<a:gs pos="100000"><a:schemeClr val="phClr"><a:shade val="63000"/><a:satMod val="120000"/></a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gr\
adFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/><a:extLst><a:ext uri="{05A4C25C-085E-4340-85A3-A5531E510DB2}"\
><thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" name="Office Theme" id="{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}" vid="{4A\
3C46E8-61CC-4603-A589-7422A47A8E4A}"/></a:ext></a:extLst></a:theme>'),A.file("xl/workbook.xml",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook\
 xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:mc="http:\
//schemas.openxmlformats.org/markup-compatibility/2006" mc:Ignorable="x15" xmlns:x15="http://schemas.microsoft.com/office/spreadsheetml/2010/11/main"><fileVersi\
on appName="xl" lastEdited="7" lowestEdited="6" rupBuild="10507"/><workbookPr/><bookViews><workbookView xWindow="0" yWindow="500" windowWidth="20960" windowHeig\
ht="15960"/></bookViews><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets><calcPr calcId="0" concurrentCalc="0"/></workbook>
`),A.file("xl/worksheets/_rels/sheet1.xml.rels",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/\
package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/table" Target="../tables/table1.xm\
l"/></Relationships>
`);{let s='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';if(e.opts._type===b.BUBBLE||e.opts._type===b.BUBBLE3D)s+=`<sst xmlns="http://schemas.openxml\
formats.org/spreadsheetml/2006/main" count="${c}" uniqueCount="${c}">`;else if(e.opts._type===b.SCATTER)s+=`<sst xmlns="http://schemas.openxmlformats.org/spread\
sheetml/2006/main" count="${r.length}" uniqueCount="${r.length}">`;else if(n){let f=r.length;r[0].labels.forEach(d=>f+=d.filter(h=>h&&h!=="").length),s+=`<sst x\
mlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="${f}" uniqueCount="${f}">`,s+="<si><t/></si>"}else{let f=r.length+r[0].labels.length*r[0].
labels[0].length+r[0].labels.length,d=r.length+r[0].labels.length*r[0].labels[0].length+1;s+=`<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/m\
ain" count="${f}" uniqueCount="${d}">`,s+='<si><t xml:space="preserve"></t></si>'}e.opts._type===b.BUBBLE||e.opts._type===b.BUBBLE3D?r.forEach((f,d)=>{d===0?s+=
"<si><t>X-Axis</t></si>":(s+=`<si><t>${F(f.name||`Y-Axis${d}`)}</t></si>`,s+=`<si><t>${F(`Size${d}`)}</t></si>`)}):r.forEach(f=>{s+=`<si><t>${F((f.name||" ").replace(
"X-Axis","X-Values"))}</t></si>`}),e.opts._type!==b.BUBBLE&&e.opts._type!==b.BUBBLE3D&&e.opts._type!==b.SCATTER&&r[0].labels.slice().reverse().forEach(f=>{f.filter(
d=>d&&d!=="").forEach(d=>{s+=`<si><t>${F(d)}</t></si>`})}),s+=`</sst>
`,A.file("xl/sharedStrings.xml",s)}{let s='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';if(e.opts._type===b.BUBBLE||e.opts._type===b.BUBBLE3D){s+=`<\
table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1" name="Table1" displayName="Table1" ref="A1:${q(c)}${c}" totalsRowShown="0">`,s+=`\
<tableColumns count="${c}">`;let f=1;r.forEach((d,h)=>{h===0?s+=`<tableColumn id="${h+1}" name="X-Values"/>`:(s+=`<tableColumn id="${h+f}" name="${d.name}"/>`,f++,
s+=`<tableColumn id="${h+f}" name="Size${h}"/>`)})}else e.opts._type===b.SCATTER?(s+=`<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" i\
d="1" name="Table1" displayName="Table1" ref="A1:${q(r.length)}${r[0].values.length+1}" totalsRowShown="0">`,s+=`<tableColumns count="${r.length}">`,r.forEach((f,d)=>{
s+=`<tableColumn id="${d+1}" name="${d===0?"X-Values":"Y-Value "}${d}"/>`})):(s+=`<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1\
" name="Table1" displayName="Table1" ref="A1:${q(r.length+r[0].labels.length)}${r[0].labels[0].length+1}'" totalsRowShown="0">`,s+=`<tableColumns count="${r.length+
r[0].labels.length}">`,r[0].labels.forEach((f,d)=>{s+=`<tableColumn id="${d+1}" name="Column${d+1}"/>`}),r.forEach((f,d)=>{s+=`<tableColumn id="${d+r[0].labels.
length+1}" name="${F(f.name)}"/>`}));s+="</tableColumns>",s+='<tableStyleInfo showFirstColumn="0" showLastColumn="0" showRowStripes="1" showColumnStripes="0"/>',
s+="</table>",A.file("xl/tables/table1.xml",s)}{let s='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';if(s+='<worksheet xmlns="http://schemas.openxmlf\
ormats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:mc="http://schemas.openxmlformats.org/ma\
rkup-compatibility/2006" mc:Ignorable="x14ac" xmlns:x14ac="http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac">',e.opts._type===b.BUBBLE||e.opts._type===
b.BUBBLE3D?s+=`<dimension ref="A1:${q(c)}${r[0].values.length+1}"/>`:e.opts._type===b.SCATTER?s+=`<dimension ref="A1:${q(r.length)}${r[0].values.length+1}"/>`:s+=
`<dimension ref="A1:${q(r.length+1)}${r[0].values.length+1}"/>`,s+='<sheetViews><sheetView tabSelected="1" workbookViewId="0"><selection activeCell="B1" sqref="\
B1"/></sheetView></sheetViews>',s+='<sheetFormatPr baseColWidth="10" defaultRowHeight="16"/>',e.opts._type===b.BUBBLE||e.opts._type===b.BUBBLE3D){s+="<sheetData\
>",s+=`<row r="1" spans="1:${c}">`,s+='<c r="A1" t="s"><v>0</v></c>';for(let f=1;f<c;f++)s+=`<c r="${q(f+1)}1" t="s"><v>${f}</v></c>`;s+="</row>",r[0].values.forEach(
(f,d)=>{s+=`<row r="${d+2}" spans="1:${c}">`,s+=`<c r="A${d+2}"><v>${f}</v></c>`;let h=2;for(let u=1;u<r.length;u++)s+=`<c r="${q(h)}${d+2}"><v>${r[u].values[d]||
""}</v></c>`,h++,s+=`<c r="${q(h)}${d+2}"><v>${r[u].sizes[d]||""}</v></c>`,h++;s+="</row>"})}else if(e.opts._type===b.SCATTER){s+="<sheetData>",s+=`<row r="1" s\
pans="1:${r.length}">`;for(let f=0;f<r.length;f++)s+=`<c r="${q(f+1)}1" t="s"><v>${f}</v></c>`;s+="</row>",r[0].values.forEach((f,d)=>{s+=`<row r="${d+2}" spans\
="1:${r.length}">`,s+=`<c r="A${d+2}"><v>${f}</v></c>`;for(let h=1;h<r.length;h++)s+=`<c r="${q(h+1)}${d+2}"><v>${r[h].values[d]||r[h].values[d]===0?r[h].values[d]:
""}</v></c>`;s+="</row>"})}else if(s+="<sheetData>",n){s+=`<row r="1" spans="1:${r.length+r[0].labels.length}">`;for(let u=0;u<r[0].labels.length;u++)s+=`<c r="${q(
u+1)}1" t="s"><v>0</v></c>`;for(let u=r[0].labels.length-1;u<r.length+r[0].labels.length-1;u++)s+=`<c r="${q(u+r[0].labels.length)}1" t="s"><v>${u}</v></c>`;s+=
"</row>";let f=r.length,d=r[0].labels[0].length,h=r[0].labels.length;for(let u=0;u<d;u++){s+=`<row r="${u+2}" spans="1:${f+h}">`;let g=f,x=r[0].labels.slice().reverse();
x.forEach((p,m)=>{if(p[u]){let y=m===0?1:x[m-1].filter(w=>w&&w!=="").length;g+=y,s+=`<c r="${q(u+1+m)}${u+2}" t="s"><v>${g}</v></c>`}});for(let p=0;p<f;p++)s+=`\
<c r="${q(h+p+1)}${u+2}"><v>${r[p].values[u]||0}</v></c>`;s+="</row>"}}else{s+=`<row r="1" spans="1:${r.length+r[0].labels.length}">`,r[0].labels.forEach((f,d)=>{
s+=`<c r="${q(d+1)}1" t="s"><v>0</v></c>`});for(let f=0;f<r.length;f++)s+=`<c r="${q(f+1+r[0].labels.length)}1" t="s"><v>${f+1}</v></c>`;s+="</row>",r[0].labels[0].
forEach((f,d)=>{s+=`<row r="${d+2}" spans="1:${r.length+r[0].labels.length}">`;for(let h=r[0].labels.length-1;h>=0;h--)s+=`<c r="${q(r[0].labels.length-h)}${d+2}\
" t="s">`,s+=`<v>${r.length+d+1}</v>`,s+="</c>";for(let h=0;h<r.length;h++)s+=`<c r="${q(r[0].labels.length+h+1)}${d+2}"><v>${r[h].values[d]||""}</v></c>`;s+="<\
/row>"})}s+="</sheetData>",s+='<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>',s+=`</worksheet>
`,A.file("xl/worksheets/sheet1.xml",s)}A.generateAsync({type:"base64"}).then(s=>{t.file(`ppt/embeddings/Microsoft_Excel_Worksheet${e.globalId}.xlsx`,s,{base64:!0}),
t.file("ppt/charts/_rels/"+e.fileName+".rels",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/pa\
ckage/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/package" Target="../embeddings/Micro\
soft_Excel_Worksheet${e.globalId}.xlsx"/></Relationships>`),t.file(`ppt/charts/${e.fileName}`,pm(e)),a("")}).catch(s=>{i(s)})})})}function pm(e){var t,r,a,i;let o='\
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',l=!1;if(o+='<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" xmlns:a="htt\
p://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">',o+='<c:date1904 val="0"/>',o+=
`<c:roundedCorners val="${e.opts.chartArea.roundedCorners?"1":"0"}"/>`,o+="<c:chart>",e.opts.showTitle?(o+=Ui({title:e.opts.title||"Chart Title",color:e.opts.titleColor,
fontFace:e.opts.titleFontFace,fontSize:e.opts.titleFontSize||tm,titleAlign:e.opts.titleAlign,titleBold:e.opts.titleBold,titlePos:e.opts.titlePos,titleRotate:e.opts.
titleRotate},e.opts.x,e.opts.y),o+='<c:autoTitleDeleted val="0"/>'):o+='<c:autoTitleDeleted val="1"/>',e.opts._type===b.BAR3D&&(o+=`<c:view3D><c:rotX val="${e.opts.
v3DRotX}"/><c:rotY val="${e.opts.v3DRotY}"/><c:rAngAx val="${e.opts.v3DRAngAx?1:0}"/><c:perspective val="${e.opts.v3DPerspective}"/></c:view3D>`),o+="<c:plotAre\
a>",e.opts.layout?(o+="<c:layout>",o+=" <c:manualLayout>",o+='  <c:layoutTarget val="inner" />',o+='  <c:xMode val="edge" />',o+='  <c:yMode val="edge" />',o+='\
  <c:x val="'+(e.opts.layout.x||0)+'" />',o+='  <c:y val="'+(e.opts.layout.y||0)+'" />',o+='  <c:w val="'+(e.opts.layout.w||1)+'" />',o+='  <c:h val="'+(e.opts.
layout.h||1)+'" />',o+=" </c:manualLayout>",o+="</c:layout>"):o+="<c:layout/>",Array.isArray(e.opts._type)?e.opts._type.forEach(A=>{let c=Object.assign(Object.assign(
{},e.opts),A.options),n=c.secondaryValAxis?Ri:ct,s=c.secondaryCatAxis?Jo:Da;l=l||c.secondaryValAxis,o+=Zf(A.type,A.data,c,n,s)}):o+=Zf(e.opts._type,e.data,e.opts,
ct,Da),e.opts._type!==b.PIE&&e.opts._type!==b.DOUGHNUT){if(e.opts.valAxes&&e.opts.valAxes.length>1&&!l)throw new Error("Secondary axis must be used by one of th\
e multiple charts");if(e.opts.catAxes){if(!e.opts.valAxes||e.opts.valAxes.length!==e.opts.catAxes.length)throw new Error("There must be the same number of value\
 and category axes.");o+=Vo(Object.assign(Object.assign({},e.opts),e.opts.catAxes[0]),Da,ct)}else o+=Vo(e.opts,Da,ct);e.opts.valAxes?(o+=Ho(Object.assign(Object.
assign({},e.opts),e.opts.valAxes[0]),ct),e.opts.valAxes[1]&&(o+=Ho(Object.assign(Object.assign({},e.opts),e.opts.valAxes[1]),Ri))):(o+=Ho(e.opts,ct),e.opts._type===
b.BAR3D&&(o+=gm(e.opts,td,ct))),!((t=e.opts)===null||t===void 0)&&t.catAxes&&(!((r=e.opts)===null||r===void 0)&&r.catAxes[1])&&(o+=Vo(Object.assign(Object.assign(
{},e.opts),e.opts.catAxes[1]),Jo,Ri))}return e.opts.showDataTable&&(o+="<c:dTable>",o+=`  <c:showHorzBorder val="${e.opts.showDataTableHorzBorder?1:0}"/>`,o+=` \
 <c:showVertBorder val="${e.opts.showDataTableVertBorder?1:0}"/>`,o+=`  <c:showOutline    val="${e.opts.showDataTableOutline?1:0}"/>`,o+=`  <c:showKeys       va\
l="${e.opts.showDataTableKeys?1:0}"/>`,o+="  <c:spPr>",o+="    <a:noFill/>",o+='    <a:ln w="9525" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr va\
l="tx1"><a:lumMod val="15000"/><a:lumOff val="85000"/></a:schemeClr></a:solidFill><a:round/></a:ln>',o+="    <a:effectLst/>",o+="  </c:spPr>",o+="  <c:txPr>",o+=
'   <a:bodyPr rot="0" spcFirstLastPara="1" vertOverflow="ellipsis" vert="horz" wrap="square" anchor="ctr" anchorCtr="1"/>',o+="   <a:lstStyle/>",o+="   <a:p>",o+=
'     <a:pPr rtl="0">',o+=`       <a:defRPr sz="${Math.round((e.opts.dataTableFontSize||Pe)*100)}" b="0" i="0" u="none" strike="noStrike" kern="1200" baseline="\
0">`,o+='         <a:solidFill><a:schemeClr val="tx1"><a:lumMod val="65000"/><a:lumOff val="35000"/></a:schemeClr></a:solidFill>',o+='         <a:latin typeface\
="+mn-lt"/>',o+='         <a:ea typeface="+mn-ea"/>',o+='         <a:cs typeface="+mn-cs"/>',o+="       </a:defRPr>",o+="     </a:pPr>",o+='    <a:endParaRPr la\
ng="en-US"/>',o+="   </a:p>",o+=" </c:txPr>",o+="</c:dTable>"),o+="  <c:spPr>",o+=!((a=e.opts.plotArea.fill)===null||a===void 0)&&a.color?Ne(e.opts.plotArea.fill):
"<a:noFill/>",o+=e.opts.plotArea.border?`<a:ln w="${T(e.opts.plotArea.border.pt)}" cap="flat">${Ne(e.opts.plotArea.border.color)}</a:ln>`:"<a:ln><a:noFill/></a:\
ln>",o+="    <a:effectLst/>",o+="  </c:spPr>",o+="</c:plotArea>",e.opts.showLegend&&(o+="<c:legend>",o+='<c:legendPos val="'+e.opts.legendPos+'"/>',o+='<c:overl\
ay val="0"/>',(e.opts.legendFontFace||e.opts.legendFontSize||e.opts.legendColor)&&(o+="<c:txPr>",o+="  <a:bodyPr/>",o+="  <a:lstStyle/>",o+="  <a:p>",o+="    <a\
:pPr>",o+=e.opts.legendFontSize?`<a:defRPr sz="${Math.round(Number(e.opts.legendFontSize)*100)}">`:"<a:defRPr>",e.opts.legendColor&&(o+=Ne(e.opts.legendColor)),
e.opts.legendFontFace&&(o+='<a:latin typeface="'+e.opts.legendFontFace+'"/>'),e.opts.legendFontFace&&(o+='<a:cs    typeface="'+e.opts.legendFontFace+'"/>'),o+="\
      </a:defRPr>",o+="    </a:pPr>",o+='    <a:endParaRPr lang="en-US"/>',o+="  </a:p>",o+="</c:txPr>"),o+="</c:legend>"),o+='  <c:plotVisOnly val="1"/>',o+=' \
 <c:dispBlanksAs val="'+e.opts.displayBlanksAs+'"/>',e.opts._type===b.SCATTER&&(o+='<c:showDLblsOverMax val="1"/>'),o+="</c:chart>",o+="<c:spPr>",o+=!((i=e.opts.
chartArea.fill)===null||i===void 0)&&i.color?Ne(e.opts.chartArea.fill):"<a:noFill/>",o+=e.opts.chartArea.border?`<a:ln w="${T(e.opts.chartArea.border.pt)}" cap=\
"flat">${Ne(e.opts.chartArea.border.color)}</a:ln>`:"<a:ln><a:noFill/></a:ln>",o+="  <a:effectLst/>",o+="</c:spPr>",o+='<c:externalData r:id="rId1"><c:autoUpdat\
e val="0"/></c:externalData>',o+="</c:chartSpace>",o}function Zf(e,t,r,a,i,o){let l=-1,A=1,c=null,n="";switch(e){case b.AREA:case b.BAR:case b.BAR3D:case b.LINE:case b.
RADAR:n+=`<c:${e}Chart>`,e===b.AREA&&r.barGrouping==="stacked"&&(n+='<c:grouping val="'+r.barGrouping+'"/>'),(e===b.BAR||e===b.BAR3D)&&(n+='<c:barDir val="'+r.barDir+
'"/>',n+='<c:grouping val="'+(r.barGrouping||"clustered")+'"/>'),e===b.RADAR&&(n+='<c:radarStyle val="'+r.radarStyle+'"/>'),n+='<c:varyColors val="0"/>',t.forEach(
s=>{var f;l++,n+="<c:ser>",n+=`  <c:idx val="${s._dataIndex}"/><c:order val="${s._dataIndex}"/>`,n+="  <c:tx>",n+="    <c:strRef>",n+="      <c:f>Sheet1!$"+q(s.
_dataIndex+s.labels.length+1)+"$1</c:f>",n+='      <c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>'+F(s.name)+"</c:v></c:pt></c:strCache>",n+="    </c:strRe\
f>",n+="  </c:tx>";let d=r.chartColors?r.chartColors[l%r.chartColors.length]:null;n+="  <c:spPr>",d==="transparent"?n+="<a:noFill/>":r.chartColorsOpacity?n+="<a\
:solidFill>"+U(d,`<a:alpha val="${Math.round(r.chartColorsOpacity*1e3)}"/>`)+"</a:solidFill>":n+="<a:solidFill>"+U(d)+"</a:solidFill>",e===b.LINE||e===b.RADAR?r.
lineSize===0?n+="<a:ln><a:noFill/></a:ln>":(n+=`<a:ln w="${T(r.lineSize)}" cap="${Pi(r.lineCap)}"><a:solidFill>${U(d)}</a:solidFill>`,n+='<a:prstDash val="'+(r.
lineDash||"solid")+'"/><a:round/></a:ln>'):r.dataBorder&&(n+=`<a:ln w="${T(r.dataBorder.pt)}" cap="${Pi(r.lineCap)}"><a:solidFill>${U(r.dataBorder.color)}</a:so\
lidFill><a:prstDash val="solid"/><a:round/></a:ln>`),n+=qt(r.shadow,Wt),n+="  </c:spPr>",n+='  <c:invertIfNegative val="0"/>',e!==b.RADAR&&(n+="<c:dLbls>",n+=`<\
c:numFmt formatCode="${F(r.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,r.dataLabelBkgrdColors&&(n+=`<c:spPr><a:solidFill>${U(d)}</a:solidFill></c:spPr\
>`),n+="<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr>",n+=`<a:defRPr b="${r.dataLabelFontBold?1:0}" i="${r.dataLabelFontItalic?1:0}" strike="noStrike" sz="${Math.
round((r.dataLabelFontSize||Pe)*100)}" u="none">`,n+=`<a:solidFill>${U(r.dataLabelColor||ye)}</a:solidFill>`,n+=`<a:latin typeface="${r.dataLabelFontFace||"Aria\
l"}"/>`,n+="</a:defRPr></a:pPr></a:p></c:txPr>",r.dataLabelPosition&&(n+=`<c:dLblPos val="${r.dataLabelPosition}"/>`),n+='<c:showLegendKey val="0"/>',n+=`<c:sho\
wVal val="${r.showValue?"1":"0"}"/>`,n+=`<c:showCatName val="0"/><c:showSerName val="${r.showSerName?"1":"0"}"/><c:showPercent val="0"/><c:showBubbleSize val="0\
"/>`,n+=`<c:showLeaderLines val="${r.showLeaderLines?"1":"0"}"/>`,n+="</c:dLbls>"),(e===b.LINE||e===b.RADAR)&&(n+="<c:marker>",n+='  <c:symbol val="'+r.lineDataSymbol+
'"/>',r.lineDataSymbolSize&&(n+=`<c:size val="${r.lineDataSymbolSize}"/>`),n+="  <c:spPr>",n+=`    <a:solidFill>${U(r.chartColors[s._dataIndex+1>r.chartColors.length?
Math.floor(Math.random()*r.chartColors.length):s._dataIndex])}</a:solidFill>`,n+=`    <a:ln w="${r.lineDataSymbolLineSize}" cap="flat"><a:solidFill>${U(r.lineDataSymbolLineColor||
d)}</a:solidFill><a:prstDash val="solid"/><a:round/></a:ln>`,n+="    <a:effectLst/>",n+="  </c:spPr>",n+="</c:marker>"),(e===b.BAR||e===b.BAR3D)&&t.length===1&&
(r.chartColors&&r.chartColors!==Ba&&r.chartColors.length>1||!((f=r.invertedColors)===null||f===void 0)&&f.length)&&s.values.forEach((h,u)=>{let g=h<0?r.invertedColors||
r.chartColors||Ba:r.chartColors||[];n+="  <c:dPt>",n+=`    <c:idx val="${u}"/>`,n+='      <c:invertIfNegative val="0"/>',n+='    <c:bubble3D val="0"/>',n+="    \
<c:spPr>",r.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":e===b.BAR?(n+="<a:solidFill>",n+='  <a:srgbClr val="'+g[u%g.length]+'"/>',n+="</a:solidFill>"):(n+="<a:ln\
>",n+="  <a:solidFill>",n+='   <a:srgbClr val="'+g[u%g.length]+'"/>',n+="  </a:solidFill>",n+="</a:ln>"),n+=qt(r.shadow,Wt),n+="    </c:spPr>",n+="  </c:dPt>"}),
n+="<c:cat>",r.catLabelFormatCode?(n+="  <c:numRef>",n+=`    <c:f>Sheet1!$A$2:$A$${s.labels[0].length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode>"+
(r.catLabelFormatCode||"General")+"</c:formatCode>",n+=`      <c:ptCount val="${s.labels[0].length}"/>`,s.labels[0].forEach((h,u)=>n+=`<c:pt idx="${u}"><c:v>${F(
h)}</c:v></c:pt>`),n+="    </c:numCache>",n+="  </c:numRef>"):(n+="  <c:multiLvlStrRef>",n+=`    <c:f>Sheet1!$A$2:$${q(s.labels.length)}$${s.labels[0].length+1}\
</c:f>`,n+="    <c:multiLvlStrCache>",n+=`      <c:ptCount val="${s.labels[0].length}"/>`,s.labels.forEach(h=>{n+="<c:lvl>",h.forEach((u,g)=>n+=`<c:pt idx="${g}\
"><c:v>${F(u)}</c:v></c:pt>`),n+="</c:lvl>"}),n+="    </c:multiLvlStrCache>",n+="  </c:multiLvlStrRef>"),n+="</c:cat>",n+="<c:val>",n+="  <c:numRef>",n+=`<c:f>S\
heet1!$${q(s._dataIndex+s.labels.length+1)}$2:$${q(s._dataIndex+s.labels.length+1)}$${s.labels[0].length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode\
>"+(r.valLabelFormatCode||r.dataTableFormatCode||"General")+"</c:formatCode>",n+=`      <c:ptCount val="${s.labels[0].length}"/>`,s.values.forEach((h,u)=>n+=`<c\
:pt idx="${u}"><c:v>${h||h===0?h:""}</c:v></c:pt>`),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:val>",e===b.LINE&&(n+='<c:smooth val="'+(r.lineSmooth?"1":
"0")+'"/>'),n+="</c:ser>"}),n+="  <c:dLbls>",n+=`    <c:numFmt formatCode="${F(r.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,n+="    <c:txPr>",n+="   \
   <a:bodyPr/>",n+="      <a:lstStyle/>",n+="      <a:p><a:pPr>",n+=`        <a:defRPr b="${r.dataLabelFontBold?1:0}" i="${r.dataLabelFontItalic?1:0}" strike="n\
oStrike" sz="${Math.round((r.dataLabelFontSize||Pe)*100)}" u="none">`,n+="          <a:solidFill>"+U(r.dataLabelColor||ye)+"</a:solidFill>",n+='          <a:lat\
in typeface="'+(r.dataLabelFontFace||"Arial")+'"/>',n+="        </a:defRPr>",n+="      </a:pPr></a:p>",n+="    </c:txPr>",r.dataLabelPosition&&(n+=' <c:dLblPos \
val="'+r.dataLabelPosition+'"/>'),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="'+(r.showValue?"1":"0")+'"/>',n+='    <c:showCatName val="0"/>',n+=
'    <c:showSerName val="'+(r.showSerName?"1":"0")+'"/>',n+='    <c:showPercent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+=`    <c:showLeaderLines val="${r.
showLeaderLines?"1":"0"}"/>`,n+="  </c:dLbls>",e===b.BAR?(n+=`  <c:gapWidth val="${r.barGapWidthPct}"/>`,n+=`  <c:overlap val="${(r.barGrouping||"").includes("t\
acked")?100:r.barOverlapPct?r.barOverlapPct:0}"/>`):e===b.BAR3D?(n+=`  <c:gapWidth val="${r.barGapWidthPct}"/>`,n+=`  <c:gapDepth val="${r.barGapDepthPct}"/>`,n+=
'  <c:shape val="'+r.bar3DShape+'"/>'):e===b.LINE&&(n+='  <c:marker val="1"/>'),n+=`<c:axId val="${i}"/><c:axId val="${a}"/><c:axId val="${td}"/>`,n+=`</c:${e}C\
hart>`;break;case b.SCATTER:n+="<c:"+e+"Chart>",n+='<c:scatterStyle val="lineMarker"/>',n+='<c:varyColors val="0"/>',l=-1,t.filter((s,f)=>f>0).forEach((s,f)=>{l++,
n+="<c:ser>",n+=`  <c:idx val="${f}"/>`,n+=`  <c:order val="${f}"/>`,n+="  <c:tx>",n+="    <c:strRef>",n+=`      <c:f>Sheet1!$${q(f+2)}$1</c:f>`,n+='      <c:st\
rCache><c:ptCount val="1"/><c:pt idx="0"><c:v>'+F(s.name)+"</c:v></c:pt></c:strCache>",n+="    </c:strRef>",n+="  </c:tx>",n+="  <c:spPr>";{let d=r.chartColors[l%
r.chartColors.length];d==="transparent"?n+="<a:noFill/>":r.chartColorsOpacity?n+="<a:solidFill>"+U(d,'<a:alpha val="'+Math.round(r.chartColorsOpacity*1e3).toString()+
'"/>')+"</a:solidFill>":n+="<a:solidFill>"+U(d)+"</a:solidFill>",r.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":(n+=`<a:ln w="${T(r.lineSize)}" cap="${Pi(r.lineCap)}\
"><a:solidFill>${U(d)}</a:solidFill>`,n+=`<a:prstDash val="${r.lineDash||"solid"}"/><a:round/></a:ln>`),n+=qt(r.shadow,Wt)}if(n+="  </c:spPr>",n+="<c:marker>",n+=
'  <c:symbol val="'+r.lineDataSymbol+'"/>',r.lineDataSymbolSize&&(n+=`<c:size val="${r.lineDataSymbolSize}"/>`),n+="<c:spPr>",n+=`<a:solidFill>${U(r.chartColors[f+
1>r.chartColors.length?Math.floor(Math.random()*r.chartColors.length):f])}</a:solidFill>`,n+=`<a:ln w="${r.lineDataSymbolLineSize}" cap="flat"><a:solidFill>${U(
r.lineDataSymbolLineColor||r.chartColors[l%r.chartColors.length])}</a:solidFill><a:prstDash val="solid"/><a:round/></a:ln>`,n+="<a:effectLst/>",n+="</c:spPr>",n+=
"</c:marker>",r.showLabel){let d=ki("-xxxx-xxxx-xxxx-xxxxxxxxxxxx");s.labels[0]&&(r.dataLabelFormatScatter==="custom"||r.dataLabelFormatScatter==="customXY")&&(n+=
"<c:dLbls>",s.labels[0].forEach((h,u)=>{(r.dataLabelFormatScatter==="custom"||r.dataLabelFormatScatter==="customXY")&&(n+="  <c:dLbl>",n+=`    <c:idx val="${u}"\
/>`,n+="    <c:tx>",n+="      <c:rich>",n+="            <a:bodyPr>",n+="                <a:spAutoFit/>",n+="            </a:bodyPr>",n+="            <a:lstStyle\
/>",n+="            <a:p>",n+="                <a:pPr>",n+="                    <a:defRPr/>",n+="                </a:pPr>",n+="              <a:r>",n+='        \
            <a:rPr lang="'+(r.lang||"en-US")+'" dirty="0"/>',n+="                    <a:t>"+F(h)+"</a:t>",n+="              </a:r>",r.dataLabelFormatScatter==="\
customXY"&&!/^ *$/.test(h)&&(n+="              <a:r>",n+='                  <a:rPr lang="'+(r.lang||"en-US")+'" baseline="0" dirty="0"/>',n+="                  \
<a:t> (</a:t>",n+="              </a:r>",n+='              <a:fld id="{'+ki("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")+'}" type="XVALUE">',n+='                  <a\
:rPr lang="'+(r.lang||"en-US")+'" baseline="0"/>',n+="                  <a:pPr>",n+="                      <a:defRPr/>",n+="                  </a:pPr>",n+="    \
              <a:t>["+F(s.name)+"</a:t>",n+="              </a:fld>",n+="              <a:r>",n+='                  <a:rPr lang="'+(r.lang||"en-US")+'" baseline\
="0" dirty="0"/>',n+="                  <a:t>, </a:t>",n+="              </a:r>",n+='              <a:fld id="{'+ki("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")+'}" \
type="YVALUE">',n+='                  <a:rPr lang="'+(r.lang||"en-US")+'" baseline="0"/>',n+="                  <a:pPr>",n+="                      <a:defRPr/>",
n+="                  </a:pPr>",n+="                  <a:t>["+F(s.name)+"]</a:t>",n+="              </a:fld>",n+="              <a:r>",n+='                  <a:\
rPr lang="'+(r.lang||"en-US")+'" baseline="0" dirty="0"/>',n+="                  <a:t>)</a:t>",n+="              </a:r>",n+='              <a:endParaRPr lang="'+
(r.lang||"en-US")+'" dirty="0"/>'),n+="            </a:p>",n+="      </c:rich>",n+="    </c:tx>",n+="    <c:spPr>",n+="        <a:noFill/>",n+="        <a:ln>",
n+="            <a:noFill/>",n+="        </a:ln>",n+="        <a:effectLst/>",n+="    </c:spPr>",r.dataLabelPosition&&(n+=' <c:dLblPos val="'+r.dataLabelPosition+
'"/>'),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="0"/>',n+='    <c:showCatName val="0"/>',n+='    <c:showSerName val="0"/>',n+='    <c:showPerc\
ent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+='       <c:showLeaderLines val="1"/>',n+="    <c:extLst>",n+='      <c:ext uri="{CE6537A1-D6FC-4f65-9D91-\
7224C49458BB}" xmlns:c15="http://schemas.microsoft.com/office/drawing/2012/chart"/>',n+='      <c:ext uri="{C3380CC4-5D6E-409C-BE32-E72D297353CC}" xmlns:c16="ht\
tp://schemas.microsoft.com/office/drawing/2014/chart">',n+=`            <c16:uniqueId val="{${"00000000".substring(0,8-(u+1).toString().length).toString()}${u+1}${d}\
}"/>`,n+="      </c:ext>",n+="        </c:extLst>",n+="</c:dLbl>")}),n+="</c:dLbls>"),r.dataLabelFormatScatter==="XY"&&(n+="<c:dLbls>",n+="    <c:spPr>",n+="   \
     <a:noFill/>",n+="        <a:ln>",n+="            <a:noFill/>",n+="        </a:ln>",n+="          <a:effectLst/>",n+="    </c:spPr>",n+="    <c:txPr>",n+=" \
       <a:bodyPr>",n+="            <a:spAutoFit/>",n+="        </a:bodyPr>",n+="        <a:lstStyle/>",n+="        <a:p>",n+="            <a:pPr>",n+="         \
       <a:defRPr/>",n+="            </a:pPr>",n+='            <a:endParaRPr lang="en-US"/>',n+="        </a:p>",n+="    </c:txPr>",r.dataLabelPosition&&(n+=' <c\
:dLblPos val="'+r.dataLabelPosition+'"/>'),n+='    <c:showLegendKey val="0"/>',n+=` <c:showVal val="${r.showLabel?"1":"0"}"/>`,n+=` <c:showCatName val="${r.showLabel?
"1":"0"}"/>`,n+=` <c:showSerName val="${r.showSerName?"1":"0"}"/>`,n+='    <c:showPercent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+="    <c:extLst>",n+=
'        <c:ext uri="{CE6537A1-D6FC-4f65-9D91-7224C49458BB}" xmlns:c15="http://schemas.microsoft.com/office/drawing/2012/chart">',n+='            <c15:showLeade\
rLines val="1"/>',n+="        </c:ext>",n+="    </c:extLst>",n+="</c:dLbls>")}t.length===1&&r.chartColors!==Ba&&s.values.forEach((d,h)=>{let u=d<0?r.invertedColors||
r.chartColors||Ba:r.chartColors||[];n+="  <c:dPt>",n+=`    <c:idx val="${h}"/>`,n+='      <c:invertIfNegative val="0"/>',n+='    <c:bubble3D val="0"/>',n+="    \
<c:spPr>",r.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":(n+="<a:solidFill>",n+=' <a:srgbClr val="'+u[h%u.length]+'"/>',n+="</a:solidFill>"),n+=qt(r.shadow,Wt),n+=
"    </c:spPr>",n+="  </c:dPt>"}),n+="<c:xVal>",n+="  <c:numRef>",n+=`    <c:f>Sheet1!$A$2:$A$${t[0].values.length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:\
formatCode>General</c:formatCode>",n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,h)=>{n+=`<c:pt idx="${h}"><c:v>${d||d===0?d:""}</c\
:v></c:pt>`}),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:xVal>",n+="<c:yVal>",n+="  <c:numRef>",n+=`    <c:f>Sheet1!$${q(f+2)}$2:$${q(f+2)}$${t[0].values.
length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode>General</c:formatCode>",n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,h)=>{
n+=`<c:pt idx="${h}"><c:v>${s.values[h]||s.values[h]===0?s.values[h]:""}</c:v></c:pt>`}),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:yVal>",n+='<c:smooth \
val="'+(r.lineSmooth?"1":"0")+'"/>',n+="</c:ser>"}),n+="  <c:dLbls>",n+=`    <c:numFmt formatCode="${F(r.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,n+=
"    <c:txPr>",n+="      <a:bodyPr/>",n+="      <a:lstStyle/>",n+="      <a:p><a:pPr>",n+=`        <a:defRPr b="${r.dataLabelFontBold?"1":"0"}" i="${r.dataLabelFontItalic?
"1":"0"}" strike="noStrike" sz="${Math.round((r.dataLabelFontSize||Pe)*100)}" u="none">`,n+="          <a:solidFill>"+U(r.dataLabelColor||ye)+"</a:solidFill>",n+=
'          <a:latin typeface="'+(r.dataLabelFontFace||"Arial")+'"/>',n+="        </a:defRPr>",n+="      </a:pPr></a:p>",n+="    </c:txPr>",r.dataLabelPosition&&
(n+=' <c:dLblPos val="'+r.dataLabelPosition+'"/>'),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="'+(r.showValue?"1":"0")+'"/>',n+='    <c:showCatN\
ame val="0"/>',n+='    <c:showSerName val="'+(r.showSerName?"1":"0")+'"/>',n+='    <c:showPercent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+="  </c:dLbl\
s>",n+=`<c:axId val="${i}"/><c:axId val="${a}"/>`,n+="</c:"+e+"Chart>";break;case b.BUBBLE:case b.BUBBLE3D:n+="<c:bubbleChart>",n+='<c:varyColors val="0"/>',l=-1,
t.filter((s,f)=>f>0).forEach((s,f)=>{l++,n+="<c:ser>",n+=`  <c:idx val="${f}"/>`,n+=`  <c:order val="${f}"/>`,n+="  <c:tx>",n+="    <c:strRef>",n+="      <c:f>S\
heet1!$"+q(A+1)+"$1</c:f>",n+='      <c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>'+F(s.name)+"</c:v></c:pt></c:strCache>",n+="    </c:strRef>",n+="  </c:\
tx>";{n+="<c:spPr>";let d=r.chartColors[l%r.chartColors.length];d==="transparent"?n+="<a:noFill/>":r.chartColorsOpacity?n+=`<a:solidFill>${U(d,'<a:alpha val="'+
Math.round(r.chartColorsOpacity*1e3).toString()+'"/>')}</a:solidFill>`:n+="<a:solidFill>"+U(d)+"</a:solidFill>",r.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":r.dataBorder?
n+=`<a:ln w="${T(r.dataBorder.pt)}" cap="flat"><a:solidFill>${U(r.dataBorder.color)}</a:solidFill><a:prstDash val="solid"/><a:round/></a:ln>`:(n+=`<a:ln w="${T(
r.lineSize)}" cap="flat"><a:solidFill>${U(d)}</a:solidFill>`,n+=`<a:prstDash val="${r.lineDash||"solid"}"/><a:round/></a:ln>`),n+=qt(r.shadow,Wt),n+="</c:spPr>"}
n+="<c:xVal>",n+="  <c:numRef>",n+=`    <c:f>Sheet1!$A$2:$A$${t[0].values.length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode>General</c:formatCode>",
n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,h)=>{n+=`<c:pt idx="${h}"><c:v>${d||d===0?d:""}</c:v></c:pt>`}),n+="    </c:numCache>",
n+="  </c:numRef>",n+="</c:xVal>",n+="<c:yVal>",n+="  <c:numRef>",n+=`<c:f>Sheet1!$${q(A+1)}$2:$${q(A+1)}$${t[0].values.length+1}</c:f>`,A++,n+="    <c:numCache\
>",n+="      <c:formatCode>General</c:formatCode>",n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,h)=>{n+=`<c:pt idx="${h}"><c:v>${s.
values[h]||s.values[h]===0?s.values[h]:""}</c:v></c:pt>`}),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:yVal>",n+="  <c:bubbleSize>",n+="    <c:numRef>",n+=
`<c:f>Sheet1!$${q(A+1)}$2:$${q(A+1)}$${s.sizes.length+1}</c:f>`,A++,n+="      <c:numCache>",n+="        <c:formatCode>General</c:formatCode>",n+=`           <c:\
ptCount val="${s.sizes.length}"/>`,s.sizes.forEach((d,h)=>{n+=`<c:pt idx="${h}"><c:v>${d||""}</c:v></c:pt>`}),n+="      </c:numCache>",n+="    </c:numRef>",n+="\
  </c:bubbleSize>",n+='  <c:bubble3D val="'+(e===b.BUBBLE3D?"1":"0")+'"/>',n+="</c:ser>"}),n+="<c:dLbls>",n+=`<c:numFmt formatCode="${F(r.dataLabelFormatCode)||
"General"}" sourceLinked="0"/>`,n+="<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr>",n+=`<a:defRPr b="${r.dataLabelFontBold?1:0}" i="${r.dataLabelFontItalic?1:0}" \
strike="noStrike" sz="${Math.round(Math.round(r.dataLabelFontSize||Pe)*100)}" u="none">`,n+=`<a:solidFill>${U(r.dataLabelColor||ye)}</a:solidFill>`,n+=`<a:latin\
 typeface="${r.dataLabelFontFace||"Arial"}"/>`,n+="</a:defRPr></a:pPr></a:p></c:txPr>",r.dataLabelPosition&&(n+=`<c:dLblPos val="${r.dataLabelPosition}"/>`),n+=
'<c:showLegendKey val="0"/>',n+=`<c:showVal val="${r.showValue?"1":"0"}"/>`,n+=`<c:showCatName val="0"/><c:showSerName val="${r.showSerName?"1":"0"}"/><c:showPe\
rcent val="0"/><c:showBubbleSize val="0"/>`,n+="<c:extLst>",n+='  <c:ext uri="{CE6537A1-D6FC-4f65-9D91-7224C49458BB}" xmlns:c15="http://schemas.microsoft.com/of\
fice/drawing/2012/chart">',n+='    <c15:showLeaderLines val="'+(r.showLeaderLines?"1":"0")+'"/>',n+="  </c:ext>",n+="</c:extLst>",n+="</c:dLbls>",n+=`<c:axId va\
l="${i}"/><c:axId val="${a}"/>`,n+="</c:bubbleChart>";break;case b.DOUGHNUT:case b.PIE:c=t[0],n+="<c:"+e+"Chart>",n+='  <c:varyColors val="1"/>',n+="<c:ser>",n+=
'  <c:idx val="0"/>',n+='  <c:order val="0"/>',n+="  <c:tx>",n+="    <c:strRef>",n+="      <c:f>Sheet1!$B$1</c:f>",n+="      <c:strCache>",n+='        <c:ptCoun\
t val="1"/>',n+='        <c:pt idx="0"><c:v>'+F(c.name)+"</c:v></c:pt>",n+="      </c:strCache>",n+="    </c:strRef>",n+="  </c:tx>",n+="  <c:spPr>",n+='    <a:\
solidFill><a:schemeClr val="accent1"/></a:solidFill>',n+='    <a:ln w="9525" cap="flat"><a:solidFill><a:srgbClr val="F9F9F9"/></a:solidFill><a:prstDash val="sol\
id"/><a:round/></a:ln>',r.dataNoEffects?n+="<a:effectLst/>":n+=qt(r.shadow,Wt),n+="  </c:spPr>",c.labels[0].forEach((s,f)=>{n+="<c:dPt>",n+=` <c:idx val="${f}"/\
>`,n+=' <c:bubble3D val="0"/>',n+=" <c:spPr>",n+=`<a:solidFill>${U(r.chartColors[f+1>r.chartColors.length?Math.floor(Math.random()*r.chartColors.length):f])}</a\
:solidFill>`,r.dataBorder&&(n+=`<a:ln w="${T(r.dataBorder.pt)}" cap="flat"><a:solidFill>${U(r.dataBorder.color)}</a:solidFill><a:prstDash val="solid"/><a:round/\
></a:ln>`),n+=qt(r.shadow,Wt),n+="  </c:spPr>",n+="</c:dPt>"}),n+="<c:dLbls>",c.labels[0].forEach((s,f)=>{n+="<c:dLbl>",n+=` <c:idx val="${f}"/>`,n+=`  <c:numFm\
t formatCode="${F(r.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,n+="  <c:spPr/><c:txPr>",n+="   <a:bodyPr/><a:lstStyle/>",n+="   <a:p><a:pPr>",n+=`   \
<a:defRPr sz="${Math.round((r.dataLabelFontSize||Pe)*100)}" b="${r.dataLabelFontBold?1:0}" i="${r.dataLabelFontItalic?1:0}" u="none" strike="noStrike">`,n+="   \
 <a:solidFill>"+U(r.dataLabelColor||ye)+"</a:solidFill>",n+=`    <a:latin typeface="${r.dataLabelFontFace||"Arial"}"/>`,n+="   </a:defRPr>",n+="      </a:pPr></\
a:p>",n+="    </c:txPr>",e===b.PIE&&r.dataLabelPosition&&(n+=`<c:dLblPos val="${r.dataLabelPosition}"/>`),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal\
 val="'+(r.showValue?"1":"0")+'"/>',n+='    <c:showCatName val="'+(r.showLabel?"1":"0")+'"/>',n+='    <c:showSerName val="'+(r.showSerName?"1":"0")+'"/>',n+='  \
  <c:showPercent val="'+(r.showPercent?"1":"0")+'"/>',n+='    <c:showBubbleSize val="0"/>',n+="  </c:dLbl>"}),n+=` <c:numFmt formatCode="${F(r.dataLabelFormatCode)||
"General"}" sourceLinked="0"/>`,n+="    <c:txPr>",n+="      <a:bodyPr/>",n+="      <a:lstStyle/>",n+="      <a:p>",n+="        <a:pPr>",n+=`          <a:defRPr \
sz="1800" b="${r.dataLabelFontBold?"1":"0"}" i="${r.dataLabelFontItalic?"1":"0"}" u="none" strike="noStrike">`,n+='            <a:solidFill><a:srgbClr val="0000\
00"/></a:solidFill><a:latin typeface="Arial"/>',n+="          </a:defRPr>",n+="        </a:pPr>",n+="      </a:p>",n+="    </c:txPr>",n+=e===b.PIE?'<c:dLblPos v\
al="ctr"/>':"",n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="0"/>',n+='    <c:showCatName val="1"/>',n+='    <c:showSerName val="0"/>',n+='    <c:\
showPercent val="1"/>',n+='    <c:showBubbleSize val="0"/>',n+=` <c:showLeaderLines val="${r.showLeaderLines?"1":"0"}"/>`,n+="</c:dLbls>",n+="<c:cat>",n+="  <c:\
strRef>",n+=`    <c:f>Sheet1!$A$2:$A$${c.labels[0].length+1}</c:f>`,n+="    <c:strCache>",n+=`         <c:ptCount val="${c.labels[0].length}"/>`,c.labels[0].forEach(
(s,f)=>{n+=`<c:pt idx="${f}"><c:v>${F(s)}</c:v></c:pt>`}),n+="    </c:strCache>",n+="  </c:strRef>",n+="</c:cat>",n+="  <c:val>",n+="    <c:numRef>",n+=`      <\
c:f>Sheet1!$B$2:$B$${c.labels[0].length+1}</c:f>`,n+="      <c:numCache>",n+=`           <c:ptCount val="${c.labels[0].length}"/>`,c.values.forEach((s,f)=>{n+=`\
<c:pt idx="${f}"><c:v>${s||s===0?s:""}</c:v></c:pt>`}),n+="      </c:numCache>",n+="    </c:numRef>",n+="  </c:val>",n+="  </c:ser>",n+=`  <c:firstSliceAng val=\
"${r.firstSliceAng?Math.round(r.firstSliceAng):0}"/>`,e===b.DOUGHNUT&&(n+=`<c:holeSize val="${typeof r.holeSize=="number"?r.holeSize:"50"}"/>`),n+="</c:"+e+"Cha\
rt>";break;default:n+="";break}return n}function Vo(e,t,r){let a="";return e._type===b.SCATTER||e._type===b.BUBBLE||e._type===b.BUBBLE3D?a+="<c:valAx>":a+="<c:"+
(e.catLabelFormatCode?"dateAx":"catAx")+">",a+='  <c:axId val="'+t+'"/>',a+="  <c:scaling>",a+='<c:orientation val="'+(e.catAxisOrientation||(e.barDir==="col","\
minMax"))+'"/>',(e.catAxisMaxVal||e.catAxisMaxVal===0)&&(a+=`<c:max val="${e.catAxisMaxVal}"/>`),(e.catAxisMinVal||e.catAxisMinVal===0)&&(a+=`<c:min val="${e.catAxisMinVal}\
"/>`),a+="</c:scaling>",a+='  <c:delete val="'+(e.catAxisHidden?"1":"0")+'"/>',a+='  <c:axPos val="'+(e.barDir==="col"?"b":"l")+'"/>',a+=e.catGridLine.style!=="\
none"?os(e.catGridLine):"",e.showCatAxisTitle&&(a+=Ui({color:e.catAxisTitleColor,fontFace:e.catAxisTitleFontFace,fontSize:e.catAxisTitleFontSize,titleRotate:e.catAxisTitleRotate,
title:e.catAxisTitle||"Axis Title"})),e._type===b.SCATTER||e._type===b.BUBBLE||e._type===b.BUBBLE3D?a+='  <c:numFmt formatCode="'+(e.valAxisLabelFormatCode?F(e.
valAxisLabelFormatCode):"General")+'" sourceLinked="1"/>':a+='  <c:numFmt formatCode="'+(F(e.catLabelFormatCode)||"General")+'" sourceLinked="1"/>',e._type===b.
SCATTER?(a+='  <c:majorTickMark val="none"/>',a+='  <c:minorTickMark val="none"/>',a+='  <c:tickLblPos val="nextTo"/>'):(a+='  <c:majorTickMark val="'+(e.catAxisMajorTickMark||
"out")+'"/>',a+='  <c:minorTickMark val="'+(e.catAxisMinorTickMark||"none")+'"/>',a+='  <c:tickLblPos val="'+(e.catAxisLabelPos||(e.barDir==="col"?"low":"nextTo"))+
'"/>'),a+="  <c:spPr>",a+=`    <a:ln w="${e.catAxisLineSize?T(e.catAxisLineSize):Sa}" cap="flat">`,a+=e.catAxisLineShow?"<a:solidFill>"+U(e.catAxisLineColor||Gt.
color)+"</a:solidFill>":"<a:noFill/>",a+='      <a:prstDash val="'+(e.catAxisLineStyle||"solid")+'"/>',a+="      <a:round/>",a+="    </a:ln>",a+="  </c:spPr>",a+=
"  <c:txPr>",e.catAxisLabelRotate?a+=`<a:bodyPr rot="${Qt(e.catAxisLabelRotate)}"/>`:a+="<a:bodyPr/>",a+="    <a:lstStyle/>",a+="    <a:p>",a+="    <a:pPr>",a+=
`      <a:defRPr sz="${Math.round((e.catAxisLabelFontSize||Pe)*100)}" b="${e.catAxisLabelFontBold?1:0}" i="${e.catAxisLabelFontItalic?1:0}" u="none" strike="noS\
trike">`,a+="      <a:solidFill>"+U(e.catAxisLabelColor||ye)+"</a:solidFill>",a+='      <a:latin typeface="'+(e.catAxisLabelFontFace||"Arial")+'"/>',a+="   </a:\
defRPr>",a+="  </a:pPr>",a+='  <a:endParaRPr lang="'+(e.lang||"en-US")+'"/>',a+="  </a:p>",a+=" </c:txPr>",a+=' <c:crossAx val="'+r+'"/>',a+=` <c:${typeof e.valAxisCrossesAt==
"number"?"crossesAt":"crosses"} val="${e.valAxisCrossesAt||"autoZero"}"/>`,a+=' <c:auto val="1"/>',a+=' <c:lblAlgn val="ctr"/>',a+=` <c:noMultiLvlLbl val="${e.catAxisMultiLevelLabels?
0:1}"/>`,e.catAxisLabelFrequency&&(a+=' <c:tickLblSkip val="'+e.catAxisLabelFrequency+'"/>'),(e.catLabelFormatCode||e._type===b.SCATTER||e._type===b.BUBBLE||e._type===
b.BUBBLE3D)&&(e.catLabelFormatCode&&(["catAxisBaseTimeUnit","catAxisMajorTimeUnit","catAxisMinorTimeUnit"].forEach(i=>{e[i]&&(typeof e[i]!="string"||!["days","m\
onths","years"].includes(e[i].toLowerCase()))&&(console.warn(`"${i}" must be one of: 'days','months','years' !`),e[i]=null)}),e.catAxisBaseTimeUnit&&(a+='<c:bas\
eTimeUnit val="'+e.catAxisBaseTimeUnit.toLowerCase()+'"/>'),e.catAxisMajorTimeUnit&&(a+='<c:majorTimeUnit val="'+e.catAxisMajorTimeUnit.toLowerCase()+'"/>'),e.catAxisMinorTimeUnit&&
(a+='<c:minorTimeUnit val="'+e.catAxisMinorTimeUnit.toLowerCase()+'"/>')),e.catAxisMajorUnit&&(a+=`<c:majorUnit val="${e.catAxisMajorUnit}"/>`),e.catAxisMinorUnit&&
(a+=`<c:minorUnit val="${e.catAxisMinorUnit}"/>`)),e._type===b.SCATTER||e._type===b.BUBBLE||e._type===b.BUBBLE3D?a+="</c:valAx>":a+="</c:"+(e.catLabelFormatCode?
"dateAx":"catAx")+">",a}function Ho(e,t){let r=t===ct?e.barDir==="col"?"l":"b":e.barDir!=="col"?"r":"t";t===Ri&&(r="r");let a=t===ct?Da:Jo,i="";return i+="<c:va\
lAx>",i+='  <c:axId val="'+t+'"/>',i+="  <c:scaling>",e.valAxisLogScaleBase&&(i+=`<c:logBase val="${e.valAxisLogScaleBase}"/>`),i+='<c:orientation val="'+(e.valAxisOrientation||
(e.barDir==="col","minMax"))+'"/>',(e.valAxisMaxVal||e.valAxisMaxVal===0)&&(i+=`<c:max val="${e.valAxisMaxVal}"/>`),(e.valAxisMinVal||e.valAxisMinVal===0)&&(i+=
`<c:min val="${e.valAxisMinVal}"/>`),i+="  </c:scaling>",i+=`  <c:delete val="${e.valAxisHidden?1:0}"/>`,i+='  <c:axPos val="'+r+'"/>',e.valGridLine.style!=="no\
ne"&&(i+=os(e.valGridLine)),e.showValAxisTitle&&(i+=Ui({color:e.valAxisTitleColor,fontFace:e.valAxisTitleFontFace,fontSize:e.valAxisTitleFontSize,titleRotate:e.
valAxisTitleRotate,title:e.valAxisTitle||"Axis Title"})),i+=`<c:numFmt formatCode="${e.valAxisLabelFormatCode?F(e.valAxisLabelFormatCode):"General"}" sourceLink\
ed="0"/>`,e._type===b.SCATTER?(i+='  <c:majorTickMark val="none"/>',i+='  <c:minorTickMark val="none"/>',i+='  <c:tickLblPos val="nextTo"/>'):(i+=' <c:majorTick\
Mark val="'+(e.valAxisMajorTickMark||"out")+'"/>',i+=' <c:minorTickMark val="'+(e.valAxisMinorTickMark||"none")+'"/>',i+=' <c:tickLblPos val="'+(e.valAxisLabelPos||
(e.barDir==="col"?"nextTo":"low"))+'"/>'),i+=" <c:spPr>",i+=`   <a:ln w="${e.valAxisLineSize?T(e.valAxisLineSize):Sa}" cap="flat">`,i+=e.valAxisLineShow?"<a:sol\
idFill>"+U(e.valAxisLineColor||Gt.color)+"</a:solidFill>":"<a:noFill/>",i+='     <a:prstDash val="'+(e.valAxisLineStyle||"solid")+'"/>',i+="     <a:round/>",i+=
"   </a:ln>",i+=" </c:spPr>",i+=" <c:txPr>",i+=`  <a:bodyPr${e.valAxisLabelRotate?' rot="'+Qt(e.valAxisLabelRotate).toString()+'"':""}/>`,i+="  <a:lstStyle/>",i+=
"  <a:p>",i+="    <a:pPr>",i+=`      <a:defRPr sz="${Math.round((e.valAxisLabelFontSize||Pe)*100)}" b="${e.valAxisLabelFontBold?1:0}" i="${e.valAxisLabelFontItalic?
1:0}" u="none" strike="noStrike">`,i+="        <a:solidFill>"+U(e.valAxisLabelColor||ye)+"</a:solidFill>",i+='        <a:latin typeface="'+(e.valAxisLabelFontFace||
"Arial")+'"/>',i+="      </a:defRPr>",i+="    </a:pPr>",i+='  <a:endParaRPr lang="'+(e.lang||"en-US")+'"/>',i+="  </a:p>",i+=" </c:txPr>",i+=' <c:crossAx val="'+
a+'"/>',typeof e.catAxisCrossesAt=="number"?i+=` <c:crossesAt val="${e.catAxisCrossesAt}"/>`:typeof e.catAxisCrossesAt=="string"?i+=' <c:crosses val="'+e.catAxisCrossesAt+
'"/>':i+=' <c:crosses val="'+(r==="r"||r==="t"?"max":"autoZero")+'"/>',i+=' <c:crossBetween val="'+(e._type===b.SCATTER||Array.isArray(e._type)&&e._type.filter(
o=>o.type===b.AREA).length>0?"midCat":"between")+'"/>',e.valAxisMajorUnit&&(i+=` <c:majorUnit val="${e.valAxisMajorUnit}"/>`),e.valAxisDisplayUnit&&(i+=`<c:disp\
Units><c:builtInUnit val="${e.valAxisDisplayUnit}"/>${e.valAxisDisplayUnitLabel?"<c:dispUnitsLbl/>":""}</c:dispUnits>`),i+="</c:valAx>",i}function gm(e,t,r){let a="";
return a+="<c:serAx>",a+='  <c:axId val="'+t+'"/>',a+='  <c:scaling><c:orientation val="'+(e.serAxisOrientation||(e.barDir==="col","minMax"))+'"/></c:scaling>',
a+='  <c:delete val="'+(e.serAxisHidden?"1":"0")+'"/>',a+='  <c:axPos val="'+(e.barDir==="col"?"b":"l")+'"/>',a+=e.serGridLine.style!=="none"?os(e.serGridLine):
"",e.showSerAxisTitle&&(a+=Ui({color:e.serAxisTitleColor,fontFace:e.serAxisTitleFontFace,fontSize:e.serAxisTitleFontSize,titleRotate:e.serAxisTitleRotate,title:e.
serAxisTitle||"Axis Title"})),a+=`  <c:numFmt formatCode="${F(e.serLabelFormatCode)||"General"}" sourceLinked="0"/>`,a+='  <c:majorTickMark val="out"/>',a+='  <\
c:minorTickMark val="none"/>',a+=`  <c:tickLblPos val="${e.serAxisLabelPos||e.barDir==="col"?"low":"nextTo"}"/>`,a+="  <c:spPr>",a+='    <a:ln w="12700" cap="fl\
at">',a+=e.serAxisLineShow?`<a:solidFill>${U(e.serAxisLineColor||Gt.color)}</a:solidFill>`:"<a:noFill/>",a+='      <a:prstDash val="solid"/>',a+="      <a:round\
/>",a+="    </a:ln>",a+="  </c:spPr>",a+="  <c:txPr>",a+="    <a:bodyPr/>",a+="    <a:lstStyle/>",a+="    <a:p>",a+="    <a:pPr>",a+=`    <a:defRPr sz="${Math.round(
(e.serAxisLabelFontSize||Pe)*100)}" b="${e.serAxisLabelFontBold?"1":"0"}" i="${e.serAxisLabelFontItalic?"1":"0"}" u="none" strike="noStrike">`,a+=`      <a:soli\
dFill>${U(e.serAxisLabelColor||ye)}</a:solidFill>`,a+=`      <a:latin typeface="${e.serAxisLabelFontFace||"Arial"}"/>`,a+="   </a:defRPr>",a+="  </a:pPr>",a+=' \
 <a:endParaRPr lang="'+(e.lang||"en-US")+'"/>',a+="  </a:p>",a+=" </c:txPr>",a+=' <c:crossAx val="'+r+'"/>',a+=' <c:crosses val="autoZero"/>',e.serAxisLabelFrequency&&
(a+=' <c:tickLblSkip val="'+e.serAxisLabelFrequency+'"/>'),e.serLabelFormatCode&&(["serAxisBaseTimeUnit","serAxisMajorTimeUnit","serAxisMinorTimeUnit"].forEach(
i=>{e[i]&&(typeof e[i]!="string"||!["days","months","years"].includes(i.toLowerCase()))&&(console.warn(`"${i}" must be one of: 'days','months','years' !`),e[i]=
null)}),e.serAxisBaseTimeUnit&&(a+=` <c:baseTimeUnit  val="${e.serAxisBaseTimeUnit.toLowerCase()}"/>`),e.serAxisMajorTimeUnit&&(a+=` <c:majorTimeUnit val="${e.serAxisMajorTimeUnit.
toLowerCase()}"/>`),e.serAxisMinorTimeUnit&&(a+=` <c:minorTimeUnit val="${e.serAxisMinorTimeUnit.toLowerCase()}"/>`),e.serAxisMajorUnit&&(a+=` <c:majorUnit val=\
"${e.serAxisMajorUnit}"/>`),e.serAxisMinorUnit&&(a+=` <c:minorUnit val="${e.serAxisMinorUnit}"/>`)),a+="</c:serAx>",a}function Ui(e,t,r){let a=e.titleAlign==="l\
eft"||e.titleAlign==="right"?`<a:pPr algn="${e.titleAlign.substring(0,1)}">`:"<a:pPr>",i=e.titleRotate?`<a:bodyPr rot="${Qt(e.titleRotate)}"/>`:"<a:bodyPr/>",o=e.
fontSize?`sz="${Math.round(e.fontSize*100)}"`:"",l=e.titleBold?1:0,A="<c:layout/>";if(e.titlePos&&typeof e.titlePos.x=="number"&&typeof e.titlePos.y=="number"){
let c=e.titlePos.x+t,n=e.titlePos.y+r,s=c===0?0:c*(c/5)/10;s>=1&&(s=s/10),s>=.1&&(s=s/10);let f=n===0?0:n*(n/5)/10;f>=1&&(f=f/10),f>=.1&&(f=f/10),A=`<c:layout><\
c:manualLayout><c:xMode val="edge"/><c:yMode val="edge"/><c:x val="${s}"/><c:y val="${f}"/></c:manualLayout></c:layout>`}return`<c:title>
      <c:tx>
        <c:rich>
          ${i}
          <a:lstStyle/>
          <a:p>
            ${a}
            <a:defRPr ${o} b="${l}" i="0" u="none" strike="noStrike">
              <a:solidFill>${U(e.color||ye)}</a:solidFill>
              <a:latin typeface="${e.fontFace||"Arial"}"/>
            </a:defRPr>
          </a:pPr>
          <a:r>
            <a:rPr ${o} b="${l}" i="0" u="none" strike="noStrike">
              <a:solidFill>${U(e.color||ye)}</a:solidFill>
              <a:latin typeface="${e.fontFace||"Arial"}"/>
            </a:rPr>
            <a:t>${F(e.title)||""}</a:t>
          </a:r>
        </a:p>
        </c:rich>
      </c:tx>
      ${A}
      <c:overlay val="0"/>
    </c:title>`}function q(e){let t="",r=e-1;return r<=25?t=La[r]:t=`${La[Math.floor(r/La.length-1)]}${La[r%La.length]}`,t}function qt(e,t){if(e){if(typeof e!="\
object")return console.warn("`shadow` options must be an object. Ex: `{shadow: {type:'none'}}`"),"<a:effectLst/>"}else return"<a:effectLst/>";let r="<a:effectLs\
t>",a=Object.assign(Object.assign({},t),e),i=a.type||"outer",o=T(a.blur),l=T(a.offset),A=Math.round(a.angle*6e4),c=a.color,n=Math.round(a.opacity*1e5),s=a.rotateWithShape?
1:0;return r+=`<a:${i}Shdw sx="100000" sy="100000" kx="0" ky="0"  algn="bl" blurRad="${o}" rotWithShape="${s}" dist="${l}" dir="${A}">`,r+=`<a:srgbClr val="${c}\
">`,r+=`<a:alpha val="${n}"/></a:srgbClr>`,r+=`</a:${i}Shdw>`,r+="</a:effectLst>",r}function os(e){let t="<c:majorGridlines>";return t+=" <c:spPr>",t+=`  <a:ln \
w="${T(e.size||Gt.size)}" cap="${Pi(e.cap||Gt.cap)}">`,t+='  <a:solidFill><a:srgbClr val="'+(e.color||Gt.color)+'"/></a:solidFill>',t+='   <a:prstDash val="'+(e.
style||Gt.style)+'"/><a:round/>',t+="  </a:ln>",t+=" </c:spPr>",t+="</c:majorGridlines>",t}function Pi(e){if(!e||e==="flat")return"flat";if(e==="square")return"\
sq";if(e==="round")return"rnd";{let t=e;throw new Error(`Invalid chart line cap: ${t}`)}}function Yo(e){var t,r;let a=typeof process<"u"&&!!(!((t=process.versions)===
null||t===void 0)&&t.node)&&((r=process.release)===null||r===void 0?void 0:r.name)==="node",i,o,l=a?()=>Ee(this,void 0,void 0,function*(){({default:i}=yield import("node:fs")),
{default:o}=yield import("node:https")}):()=>Ee(this,void 0,void 0,function*(){});a&&l();let A=[],c=e._relsMedia.filter(s=>s.type!=="online"&&!s.data&&(!s.path||
s.path&&!s.path.includes("preencoded"))),n=[];return c.forEach(s=>{n.includes(s.path)?s.isDuplicate=!0:(s.isDuplicate=!1,n.push(s.path))}),c.filter(s=>!s.isDuplicate).
forEach(s=>{A.push(Ee(this,void 0,void 0,function*(){if(o||(yield l()),a&&i&&s.path.indexOf("http")!==0)try{let f=i.readFileSync(s.path);return s.data=Buffer.from(
f).toString("base64"),c.filter(d=>d.isDuplicate&&d.path===s.path).forEach(d=>d.data=s.data),"done"}catch(f){throw s.data=Tr,c.filter(d=>d.isDuplicate&&d.path===
s.path).forEach(d=>d.data=s.data),new Error(`ERROR: Unable to read media: "${s.path}"
${String(f)}`)}return a&&o&&s.path.startsWith("http")?yield new Promise((f,d)=>{o.get(s.path,h=>{let u="";h.setEncoding("binary"),h.on("data",g=>u+=g),h.on("end",
()=>{s.data=Buffer.from(u,"binary").toString("base64"),c.filter(g=>g.isDuplicate&&g.path===s.path).forEach(g=>g.data=s.data),f("done")}),h.on("error",()=>{s.data=
Tr,c.filter(g=>g.isDuplicate&&g.path===s.path).forEach(g=>g.data=s.data),d(new Error(`ERROR! Unable to load image (https.get): ${s.path}`))})})}):yield new Promise(
(f,d)=>{let h=new XMLHttpRequest;h.onload=()=>{let u=new FileReader;u.onloadend=()=>{s.data=u.result,c.filter(g=>g.isDuplicate&&g.path===s.path).forEach(g=>g.data=
s.data),s.isSvgPng?Jf(s).then(()=>f("done")).catch(d):f("done")},u.readAsDataURL(h.response)},h.onerror=()=>{s.data=Tr,c.filter(u=>u.isDuplicate&&u.path===s.path).
forEach(u=>u.data=s.data),d(new Error(`ERROR! Unable to load image (xhr.onerror): ${s.path}`))},h.open("GET",s.path),h.responseType="blob",h.send()})}))}),e._relsMedia.
filter(s=>s.isSvgPng&&s.data).forEach(s=>{Ee(this,void 0,void 0,function*(){a&&!i&&(yield l()),a&&i?(s.data=Tr,A.push(Promise.resolve("done"))):A.push(Jf(s))})}),
A}function Jf(e){return Ee(this,void 0,void 0,function*(){return yield new Promise((t,r)=>{let a=new Image;a.onload=()=>{a.width+a.height===0&&a.onerror("h/w=0");
let i=document.createElement("CANVAS"),o=i.getContext("2d");i.width=a.width,i.height=a.height,o.drawImage(a,0,0);try{e.data=i.toDataURL(e.type),t("done")}catch(l){
a.onerror(l.toString())}i=null},a.onerror=()=>{e.data=Tr,r(new Error(`ERROR! Unable to load image (image.onerror): ${e.path}`))},a.src=typeof e.data=="string"?e.
data:Tr})})}var mm={cover:function(e,t){let r=e.h/e.w,i=t.h/t.w>r,o=i?t.h/r:t.w,l=i?t.h:t.w*r,A=Math.round(1e5*.5*(1-t.w/o)),c=Math.round(1e5*.5*(1-t.h/l));return`\
<a:srcRect l="${A}" r="${A}" t="${c}" b="${c}"/><a:stretch/>`},contain:function(e,t){let r=e.h/e.w,i=t.h/t.w>r,o=i?t.w:t.h/r,l=i?t.w*r:t.h,A=Math.round(1e5*.5*(1-
t.w/o)),c=Math.round(1e5*.5*(1-t.h/l));return`<a:srcRect l="${A}" r="${A}" t="${c}" b="${c}"/><a:stretch/>`},crop:function(e,t){let r=t.x,a=e.w-(t.x+t.w),i=t.y,
o=e.h-(t.y+t.h),l=Math.round(1e5*(r/e.w)),A=Math.round(1e5*(a/e.w)),c=Math.round(1e5*(i/e.h)),n=Math.round(1e5*(o/e.h));return`<a:srcRect l="${l}" r="${A}" t="${c}\
" b="${n}"/><a:stretch/>`}};function ss(e){var t;let r=e._name?'<p:cSld name="'+e._name+'">':"<p:cSld>",a=1;return e._bkgdImgRid?r+=`<p:bg><p:bgPr><a:blipFill d\
pi="0" rotWithShape="1"><a:blip r:embed="rId${e._bkgdImgRid}"><a:lum/></a:blip><a:srcRect/><a:stretch><a:fillRect/></a:stretch></a:blipFill><a:effectLst/></p:bg\
Pr></p:bg>`:!((t=e.background)===null||t===void 0)&&t.color?r+=`<p:bg><p:bgPr>${Ne(e.background)}</p:bgPr></p:bg>`:!e.bkgd&&e._name&&e._name===Zo&&(r+='<p:bg><p\
:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg>'),r+="<p:spTree>",r+='<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>',
r+='<p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/>',r+='<a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>',e._slideObjects.forEach(
(i,o)=>{var l,A,c,n,s,f,d,h;let u=0,g=0,x=P("75%","X",e._presLayout),p=0,m,v="",y=null,w=null,N=0,C=0,S=null,B=null,E=(l=i.options)===null||l===void 0?void 0:l.
sizing,_=(A=i.options)===null||A===void 0?void 0:A.rounding;e._slideLayout!==void 0&&e._slideLayout._slideObjects!==void 0&&i.options&&i.options.placeholder&&(m=
e._slideLayout._slideObjects.filter(D=>D.options.placeholder===i.options.placeholder)[0]),i.options=i.options||{},typeof i.options.x<"u"&&(u=P(i.options.x,"X",e.
_presLayout)),typeof i.options.y<"u"&&(g=P(i.options.y,"Y",e._presLayout)),typeof i.options.w<"u"&&(x=P(i.options.w,"X",e._presLayout)),typeof i.options.h<"u"&&
(p=P(i.options.h,"Y",e._presLayout));let G=x,ee=p;switch(m&&((m.options.x||m.options.x===0)&&(u=P(m.options.x,"X",e._presLayout)),(m.options.y||m.options.y===0)&&
(g=P(m.options.y,"Y",e._presLayout)),(m.options.w||m.options.w===0)&&(x=P(m.options.w,"X",e._presLayout)),(m.options.h||m.options.h===0)&&(p=P(m.options.h,"Y",e.
_presLayout))),i.options.flipH&&(v+=' flipH="1"'),i.options.flipV&&(v+=' flipV="1"'),i.options.rotate&&(v+=` rot="${Qt(i.options.rotate)}"`),i._type){case R.table:
if(y=i.arrTabRows,w=i.options,N=0,C=0,y[0].forEach(D=>{S=D.options||null,N+=S?.colspan?Number(S.colspan):1}),B=`<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\
"${a*e._slideNum+1}" name="${i.options.objectName}"/>`,B+='<p:cNvGraphicFramePr><a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr>  <p:nvPr><p:extLst><p:ext\
 uri="{D42A27DB-BD31-4B8C-83A1-F6EECF244321}"><p14:modId xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main" val="1579011935"/></p:ext></p:extL\
st></p:nvPr></p:nvGraphicFramePr>',B+=`<p:xfrm><a:off x="${u||(u===0?0:k)}" y="${g||(g===0?0:k)}"/><a:ext cx="${x||(x===0?0:k)}" cy="${p||k}"/></p:xfrm>`,B+='<a\
:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/>',Array.isArray(w.colW)){B+="<a:tblGrid>";for(let D=0;D<N;D++){
let I=M(w.colW[D]);(I==null||isNaN(I))&&(I=(typeof i.options.w=="number"?i.options.w:1)/N),B+=`<a:gridCol w="${Math.round(I)}"/>`}B+="</a:tblGrid>"}else{C=w.colW?
w.colW:k,i.options.w&&!w.colW&&(C=Math.round((typeof i.options.w=="number"?i.options.w:1)/N)),B+="<a:tblGrid>";for(let D=0;D<N;D++)B+=`<a:gridCol w="${C}"/>`;B+=
"</a:tblGrid>"}y.forEach(D=>{var I,V;for(let j=0;j<D.length;){let ce=D[j],Se=(I=ce.options)===null||I===void 0?void 0:I.colspan,Ke=(V=ce.options)===null||V===void 0?
void 0:V.rowspan;if(Se&&Se>1){let je=new Array(Se-1).fill(void 0).map(()=>({_type:R.tablecell,options:{rowspan:Ke},_hmerge:!0}));D.splice(j+1,0,...je),j+=Se}else
j+=1}}),y.forEach((D,I)=>{let V=y[I+1];V&&D.forEach((j,ce)=>{var Se,Ke;let je=j._rowContinue||((Se=j.options)===null||Se===void 0?void 0:Se.rowspan),Wr=(Ke=j.options)===
null||Ke===void 0?void 0:Ke.colspan,le=j._hmerge;if(je&&je>1){let Ua={_type:R.tablecell,options:{colspan:Wr},_rowContinue:je-1,_vmerge:!0,_hmerge:le};V.splice(ce,
0,Ua)}})}),y.forEach((D,I)=>{let V=0;Array.isArray(w.rowH)&&w.rowH[I]?V=M(Number(w.rowH[I])):w.rowH&&!isNaN(Number(w.rowH))?V=M(Number(w.rowH)):(i.options.cy||i.
options.h)&&(V=Math.round((i.options.h?M(i.options.h):typeof i.options.cy=="number"?i.options.cy:1)/y.length)),B+=`<a:tr h="${V}">`,D.forEach(j=>{var ce,Se,Ke,je,
Wr;let le=j,Ua={rowSpan:((ce=le.options)===null||ce===void 0?void 0:ce.rowspan)>1?le.options.rowspan:void 0,gridSpan:((Se=le.options)===null||Se===void 0?void 0:
Se.colspan)>1?le.options.colspan:void 0,vMerge:le._vmerge?1:void 0,hMerge:le._hmerge?1:void 0},qr=Object.keys(Ua).map(te=>[te,Ua[te]]).filter(([,te])=>!!te).map(
([te,fh])=>`${String(te)}="${String(fh)}"`).join(" ");if(qr&&(qr=" "+qr),le._hmerge||le._vmerge){B+=`<a:tc${qr}><a:tcPr/></a:tc>`;return}let ae=le.options||{};le.
options=ae,["align","bold","border","color","fill","fontFace","fontSize","margin","textDirection","underline","valign"].forEach(te=>{w[te]&&!ae[te]&&ae[te]!==0&&
(ae[te]=w[te])});let lh=ae.valign?` anchor="${ae.valign.replace(/^c$/i,"ctr").replace(/^m$/i,"ctr").replace("center","ctr").replace("middle","ctr").replace("top",
"t").replace("btm","b").replace("bottom","b")}"`:"",Ah=ae.textDirection&&ae.textDirection!=="horz"?` vert="${ae.textDirection}"`:"",Oa=!((je=(Ke=le._optImp)===null||
Ke===void 0?void 0:Ke.fill)===null||je===void 0)&&je.color?le._optImp.fill.color:!((Wr=le._optImp)===null||Wr===void 0)&&Wr.fill&&typeof le._optImp.fill=="strin\
g"?le._optImp.fill:"";Oa=Oa||ae.fill?ae.fill:"";let ch=Oa?Ne(Oa):"",ue=ae.margin===0||ae.margin?ae.margin:$f;!Array.isArray(ue)&&typeof ue=="number"&&(ue=[ue,ue,
ue,ue]);let Yi="";ue[0]>=1?Yi=` marL="${T(ue[3])}" marR="${T(ue[1])}" marT="${T(ue[0])}" marB="${T(ue[2])}"`:Yi=` marL="${M(ue[3])}" marR="${M(ue[1])}" marT="${M(
ue[0])}" marB="${M(ue[2])}"`,B+=`<a:tc${qr}>${jf(le)}<a:tcPr${Yi}${lh}${Ah}>`,ae.border&&Array.isArray(ae.border)&&[{idx:3,name:"lnL"},{idx:1,name:"lnR"},{idx:0,
name:"lnT"},{idx:2,name:"lnB"}].forEach(te=>{ae.border[te.idx].type!=="none"?(B+=`<a:${te.name} w="${T(ae.border[te.idx].pt)}" cap="flat" cmpd="sng" algn="ctr">`,
B+=`<a:solidFill>${U(ae.border[te.idx].color)}</a:solidFill>`,B+=`<a:prstDash val="${ae.border[te.idx].type==="dash"?"sysDash":"solid"}"/><a:round/><a:headEnd t\
ype="none" w="med" len="med"/><a:tailEnd type="none" w="med" len="med"/>`,B+=`</a:${te.name}>`):B+=`<a:${te.name} w="0" cap="flat" cmpd="sng" algn="ctr"><a:noFi\
ll/></a:${te.name}>`}),B+=ch,B+="  </a:tcPr>",B+=" </a:tc>"}),B+="</a:tr>"}),B+="      </a:tbl>",B+="    </a:graphicData>",B+="  </a:graphic>",B+="</p:graphicFr\
ame>",r+=B,a++;break;case R.text:case R.placeholder:if(!i.options.line&&p===0&&(p=k*.3),i.options._bodyProp||(i.options._bodyProp={}),i.options.margin&&Array.isArray(
i.options.margin)?(i.options._bodyProp.lIns=T(i.options.margin[0]||0),i.options._bodyProp.rIns=T(i.options.margin[1]||0),i.options._bodyProp.bIns=T(i.options.margin[2]||
0),i.options._bodyProp.tIns=T(i.options.margin[3]||0)):typeof i.options.margin=="number"&&(i.options._bodyProp.lIns=T(i.options.margin),i.options._bodyProp.rIns=
T(i.options.margin),i.options._bodyProp.bIns=T(i.options.margin),i.options._bodyProp.tIns=T(i.options.margin)),r+="<p:sp>",r+=`<p:nvSpPr><p:cNvPr id="${o+2}" na\
me="${i.options.objectName}">`,!((c=i.options.hyperlink)===null||c===void 0)&&c.url&&(r+=`<a:hlinkClick r:id="rId${i.options.hyperlink._rId}" tooltip="${i.options.
hyperlink.tooltip?F(i.options.hyperlink.tooltip):""}"/>`),!((n=i.options.hyperlink)===null||n===void 0)&&n.slide&&(r+=`<a:hlinkClick r:id="rId${i.options.hyperlink.
_rId}" tooltip="${i.options.hyperlink.tooltip?F(i.options.hyperlink.tooltip):""}" action="ppaction://hlinksldjump"/>`),r+="</p:cNvPr>",r+="<p:cNvSpPr"+(!((s=i.options)===
null||s===void 0)&&s.isTextBox?' txBox="1"/>':"/>"),r+=`<p:nvPr>${i._type==="placeholder"?Fi(i):Fi(m)}</p:nvPr>`,r+="</p:nvSpPr><p:spPr>",r+=`<a:xfrm${v}>`,r+=`\
<a:off x="${u}" y="${g}"/>`,r+=`<a:ext cx="${x}" cy="${p}"/></a:xfrm>`,i.shape==="custGeom")r+="<a:custGeom><a:avLst />",r+="<a:gdLst>",r+="</a:gdLst>",r+="<a:a\
hLst />",r+="<a:cxnLst>",r+="</a:cxnLst>",r+='<a:rect l="l" t="t" r="r" b="b" />',r+="<a:pathLst>",r+=`<a:path w="${x}" h="${p}">`,(f=i.options.points)===null||
f===void 0||f.forEach((D,I)=>{if("curve"in D)switch(D.curve.type){case"arc":r+=`<a:arcTo hR="${P(D.curve.hR,"Y",e._presLayout)}" wR="${P(D.curve.wR,"X",e._presLayout)}\
" stAng="${Qt(D.curve.stAng)}" swAng="${Qt(D.curve.swAng)}" />`;break;case"cubic":r+=`<a:cubicBezTo>
									<a:pt x="${P(D.curve.x1,"X",e._presLayout)}" y="${P(D.curve.y1,"Y",e._presLayout)}" />
									<a:pt x="${P(D.curve.x2,"X",e._presLayout)}" y="${P(D.curve.y2,"Y",e._presLayout)}" />
									<a:pt x="${P(D.x,"X",e._presLayout)}" y="${P(D.y,"Y",e._presLayout)}" />
									</a:cubicBezTo>`;break;case"quadratic":r+=`<a:quadBezTo>
									<a:pt x="${P(D.curve.x1,"X",e._presLayout)}" y="${P(D.curve.y1,"Y",e._presLayout)}" />
									<a:pt x="${P(D.x,"X",e._presLayout)}" y="${P(D.y,"Y",e._presLayout)}" />
									</a:quadBezTo>`;break}else"close"in D?r+="<a:close />":D.moveTo||I===0?r+=`<a:moveTo><a:pt x="${P(D.x,"X",e._presLayout)}" y="${P(D.y,"Y",e._presLayout)}\
" /></a:moveTo>`:r+=`<a:lnTo><a:pt x="${P(D.x,"X",e._presLayout)}" y="${P(D.y,"Y",e._presLayout)}" /></a:lnTo>`}),r+="</a:path>",r+="</a:pathLst>",r+="</a:custG\
eom>";else{if(r+='<a:prstGeom prst="'+i.shape+'"><a:avLst>',i.options.rectRadius)r+=`<a:gd name="adj" fmla="val ${Math.round(i.options.rectRadius*k*1e5/Math.min(
x,p))}"/>`;else if(i.options.angleRange){for(let D=0;D<2;D++){let I=i.options.angleRange[D];r+=`<a:gd name="adj${D+1}" fmla="val ${Qt(I)}" />`}i.options.arcThicknessRatio&&
(r+=`<a:gd name="adj3" fmla="val ${Math.round(i.options.arcThicknessRatio*5e4)}" />`)}r+="</a:avLst></a:prstGeom>"}r+=i.options.fill?Ne(i.options.fill):"<a:noFi\
ll/>",i.options.line&&(r+=i.options.line.width?`<a:ln w="${T(i.options.line.width)}">`:"<a:ln>",i.options.line.color&&(r+=Ne(i.options.line)),i.options.line.dashType&&
(r+=`<a:prstDash val="${i.options.line.dashType}"/>`),i.options.line.beginArrowType&&(r+=`<a:headEnd type="${i.options.line.beginArrowType}"/>`),i.options.line.
endArrowType&&(r+=`<a:tailEnd type="${i.options.line.endArrowType}"/>`),r+="</a:ln>"),i.options.shadow&&i.options.shadow.type!=="none"&&(i.options.shadow.type=i.
options.shadow.type||"outer",i.options.shadow.blur=T(i.options.shadow.blur||8),i.options.shadow.offset=T(i.options.shadow.offset||4),i.options.shadow.angle=Math.
round((i.options.shadow.angle||270)*6e4),i.options.shadow.opacity=Math.round((i.options.shadow.opacity||.75)*1e5),i.options.shadow.color=i.options.shadow.color||
Yf.color,r+="<a:effectLst>",r+=` <a:${i.options.shadow.type}Shdw ${i.options.shadow.type==="outer"?'sx="100000" sy="100000" kx="0" ky="0" algn="bl" rotWithShape\
="0"':""} blurRad="${i.options.shadow.blur}" dist="${i.options.shadow.offset}" dir="${i.options.shadow.angle}">`,r+=` <a:srgbClr val="${i.options.shadow.color}"\
>`,r+=` <a:alpha val="${i.options.shadow.opacity}"/></a:srgbClr>`,r+=" </a:outerShdw>",r+="</a:effectLst>"),r+="</p:spPr>",r+=jf(i),r+="</p:sp>";break;case R.image:
if(r+="<p:pic>",r+="  <p:nvPicPr>",r+=`<p:cNvPr id="${o+2}" name="${i.options.objectName}" descr="${F(i.options.altText||i.image)}">`,!((d=i.hyperlink)===null||
d===void 0)&&d.url&&(r+=`<a:hlinkClick r:id="rId${i.hyperlink._rId}" tooltip="${i.hyperlink.tooltip?F(i.hyperlink.tooltip):""}"/>`),!((h=i.hyperlink)===null||h===
void 0)&&h.slide&&(r+=`<a:hlinkClick r:id="rId${i.hyperlink._rId}" tooltip="${i.hyperlink.tooltip?F(i.hyperlink.tooltip):""}" action="ppaction://hlinksldjump"/>`),
r+="    </p:cNvPr>",r+='    <p:cNvPicPr><a:picLocks noChangeAspect="1"/></p:cNvPicPr>',r+="    <p:nvPr>"+Fi(m)+"</p:nvPr>",r+="  </p:nvPicPr>",r+="<p:blipFill>",
(e._relsMedia||[]).filter(D=>D.rId===i.imageRid)[0]&&(e._relsMedia||[]).filter(D=>D.rId===i.imageRid)[0].extn==="svg"?(r+=`<a:blip r:embed="rId${i.imageRid-1}">`,
r+=i.options.transparency?` <a:alphaModFix amt="${Math.round((100-i.options.transparency)*1e3)}"/>`:"",r+=" <a:extLst>",r+='  <a:ext uri="{96DAC541-7B7A-43D3-8B\
79-37D633B846F1}">',r+=`   <asvg:svgBlip xmlns:asvg="http://schemas.microsoft.com/office/drawing/2016/SVG/main" r:embed="rId${i.imageRid}"/>`,r+="  </a:ext>",r+=
" </a:extLst>",r+="</a:blip>"):(r+=`<a:blip r:embed="rId${i.imageRid}">`,r+=i.options.transparency?`<a:alphaModFix amt="${Math.round((100-i.options.transparency)*
1e3)}"/>`:"",r+="</a:blip>"),E?.type){let D=E.w?P(E.w,"X",e._presLayout):x,I=E.h?P(E.h,"Y",e._presLayout):p,V=P(E.x||0,"X",e._presLayout),j=P(E.y||0,"Y",e._presLayout);
r+=mm[E.type]({w:G,h:ee},{w:D,h:I,x:V,y:j}),G=D,ee=I}else r+="  <a:stretch><a:fillRect/></a:stretch>";r+="</p:blipFill>",r+="<p:spPr>",r+=" <a:xfrm"+v+">",r+=` \
 <a:off x="${u}" y="${g}"/>`,r+=`  <a:ext cx="${G}" cy="${ee}"/>`,r+=" </a:xfrm>",r+=` <a:prstGeom prst="${_?"ellipse":"rect"}"><a:avLst/></a:prstGeom>`,i.options.
shadow&&i.options.shadow.type!=="none"&&(i.options.shadow.type=i.options.shadow.type||"outer",i.options.shadow.blur=T(i.options.shadow.blur||8),i.options.shadow.
offset=T(i.options.shadow.offset||4),i.options.shadow.angle=Math.round((i.options.shadow.angle||270)*6e4),i.options.shadow.opacity=Math.round((i.options.shadow.
opacity||.75)*1e5),i.options.shadow.color=i.options.shadow.color||Yf.color,r+="<a:effectLst>",r+=`<a:${i.options.shadow.type}Shdw ${i.options.shadow.type==="out\
er"?'sx="100000" sy="100000" kx="0" ky="0" algn="bl" rotWithShape="0"':""} blurRad="${i.options.shadow.blur}" dist="${i.options.shadow.offset}" dir="${i.options.
shadow.angle}">`,r+=`<a:srgbClr val="${i.options.shadow.color}">`,r+=`<a:alpha val="${i.options.shadow.opacity}"/></a:srgbClr>`,r+=`</a:${i.options.shadow.type}\
Shdw>`,r+="</a:effectLst>"),r+="</p:spPr>",r+="</p:pic>";break;case R.media:i.mtype==="online"?(r+="<p:pic>",r+=" <p:nvPicPr>",r+=`<p:cNvPr id="${i.mediaRid+2}"\
 name="${i.options.objectName}"/>`,r+=" <p:cNvPicPr/>",r+=" <p:nvPr>",r+=`  <a:videoFile r:link="rId${i.mediaRid}"/>`,r+=" </p:nvPr>",r+=" </p:nvPicPr>",r+=` <p\
:blipFill><a:blip r:embed="rId${i.mediaRid+1}"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>`,r+=" <p:spPr>",r+=`  <a:xfrm${v}><a:off x="${u}" y="${g}"/><a\
:ext cx="${x}" cy="${p}"/></a:xfrm>`,r+='  <a:prstGeom prst="rect"><a:avLst/></a:prstGeom>',r+=" </p:spPr>",r+="</p:pic>"):(r+="<p:pic>",r+=" <p:nvPicPr>",r+=`<\
p:cNvPr id="${i.mediaRid+2}" name="${i.options.objectName}"><a:hlinkClick r:id="" action="ppaction://media"/></p:cNvPr>`,r+=' <p:cNvPicPr><a:picLocks noChangeAs\
pect="1"/></p:cNvPicPr>',r+=" <p:nvPr>",r+=`  <a:videoFile r:link="rId${i.mediaRid}"/>`,r+="  <p:extLst>",r+='   <p:ext uri="{DAA4B4D4-6D71-4841-9C94-3DE7FCFB92\
30}">',r+=`    <p14:media xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main" r:embed="rId${i.mediaRid+1}"/>`,r+="   </p:ext>",r+="  </p:extLst\
>",r+=" </p:nvPr>",r+=" </p:nvPicPr>",r+=` <p:blipFill><a:blip r:embed="rId${i.mediaRid+2}"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>`,r+=" <p:spPr>",r+=
`  <a:xfrm${v}><a:off x="${u}" y="${g}"/><a:ext cx="${x}" cy="${p}"/></a:xfrm>`,r+='  <a:prstGeom prst="rect"><a:avLst/></a:prstGeom>',r+=" </p:spPr>",r+="</p:p\
ic>");break;case R.chart:r+="<p:graphicFrame>",r+=" <p:nvGraphicFramePr>",r+=`   <p:cNvPr id="${o+2}" name="${i.options.objectName}" descr="${F(i.options.altText||
"")}"/>`,r+="   <p:cNvGraphicFramePr/>",r+=`   <p:nvPr>${Fi(m)}</p:nvPr>`,r+=" </p:nvGraphicFramePr>",r+=` <p:xfrm><a:off x="${u}" y="${g}"/><a:ext cx="${x}" cy\
="${p}"/></p:xfrm>`,r+=' <a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">',r+='  <a:graphicData uri="http://schemas.openxmlformats.or\
g/drawingml/2006/chart">',r+=`   <c:chart r:id="rId${i.chartRid}" xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"/>`,r+="  </a:graphicData>",r+=
" </a:graphic>",r+="</p:graphicFrame>";break;default:r+="";break}}),e._slideNumberProps&&(e._slideNumberProps.align||(e._slideNumberProps.align="left"),r+="<p:s\
p>",r+=" <p:nvSpPr>",r+='  <p:cNvPr id="25" name="Slide Number Placeholder 0"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr>',r+='  <p:nvPr><p:ph type="sldNum" \
sz="quarter" idx="4294967295"/></p:nvPr>',r+=" </p:nvSpPr>",r+=" <p:spPr>",r+=`<a:xfrm><a:off x="${P(e._slideNumberProps.x,"X",e._presLayout)}" y="${P(e._slideNumberProps.
y,"Y",e._presLayout)}"/><a:ext cx="${e._slideNumberProps.w?P(e._slideNumberProps.w,"X",e._presLayout):"800000"}" cy="${e._slideNumberProps.h?P(e._slideNumberProps.
h,"Y",e._presLayout):"300000"}"/></a:xfrm> <a:prstGeom prst="rect"><a:avLst/></a:prstGeom> <a:extLst><a:ext uri="{C572A759-6A51-4108-AA02-DFA0A04FC94B}"><ma14:w\
rappingTextBoxFlag val="0" xmlns:ma14="http://schemas.microsoft.com/office/mac/drawingml/2011/main"/></a:ext></a:extLst></p:spPr>`,r+="<p:txBody>",r+="<a:bodyPr",
e._slideNumberProps.margin&&Array.isArray(e._slideNumberProps.margin)?(r+=` lIns="${T(e._slideNumberProps.margin[3]||0)}"`,r+=` tIns="${T(e._slideNumberProps.margin[0]||
0)}"`,r+=` rIns="${T(e._slideNumberProps.margin[1]||0)}"`,r+=` bIns="${T(e._slideNumberProps.margin[2]||0)}"`):typeof e._slideNumberProps.margin=="number"&&(r+=
` lIns="${T(e._slideNumberProps.margin||0)}"`,r+=` tIns="${T(e._slideNumberProps.margin||0)}"`,r+=` rIns="${T(e._slideNumberProps.margin||0)}"`,r+=` bIns="${T(e.
_slideNumberProps.margin||0)}"`),e._slideNumberProps.valign&&(r+=` anchor="${e._slideNumberProps.valign.replace("top","t").replace("middle","ctr").replace("bott\
om","b")}"`),r+="/>",r+="  <a:lstStyle><a:lvl1pPr>",(e._slideNumberProps.fontFace||e._slideNumberProps.fontSize||e._slideNumberProps.color)&&(r+=`<a:defRPr sz="${Math.
round((e._slideNumberProps.fontSize||12)*100)}">`,e._slideNumberProps.color&&(r+=Ne(e._slideNumberProps.color)),e._slideNumberProps.fontFace&&(r+=`<a:latin type\
face="${e._slideNumberProps.fontFace}"/><a:ea typeface="${e._slideNumberProps.fontFace}"/><a:cs typeface="${e._slideNumberProps.fontFace}"/>`),r+="</a:defRPr>"),
r+="</a:lvl1pPr></a:lstStyle>",r+="<a:p>",e._slideNumberProps.align.startsWith("l")?r+='<a:pPr algn="l"/>':e._slideNumberProps.align.startsWith("c")?r+='<a:pPr \
algn="ctr"/>':e._slideNumberProps.align.startsWith("r")?r+='<a:pPr algn="r"/>':r+='<a:pPr algn="l"/>',r+=`<a:fld id="${rd}" type="slidenum"><a:rPr b="${e._slideNumberProps.
bold?1:0}" lang="en-US"/>`,r+=`<a:t>${e._slideNum}</a:t></a:fld><a:endParaRPr lang="en-US"/></a:p>`,r+="</p:txBody></p:sp>"),r+="</p:spTree>",r+="</p:cSld>",r}function ls(e,t){
let r=0,a='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+Ae+'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">';return e.
_rels.forEach(i=>{r=Math.max(r,i.rId),i.type.toLowerCase().includes("hyperlink")?i.data==="slide"?a+=`<Relationship Id="rId${i.rId}" Type="http://schemas.openxm\
lformats.org/officeDocument/2006/relationships/slide" Target="slide${i.Target}.xml"/>`:a+=`<Relationship Id="rId${i.rId}" Type="http://schemas.openxmlformats.or\
g/officeDocument/2006/relationships/hyperlink" Target="${i.Target}" TargetMode="External"/>`:i.type.toLowerCase().includes("notesSlide")&&(a+=`<Relationship Id=\
"rId${i.rId}" Target="${i.Target}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide"/>`)}),(e._relsChart||[]).forEach(i=>{r=
Math.max(r,i.rId),a+=`<Relationship Id="rId${i.rId}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart" Target="${i.Target}"/>`}),
(e._relsMedia||[]).forEach(i=>{let o=i.rId.toString();r=Math.max(r,i.rId),i.type.toLowerCase().includes("image")?a+='<Relationship Id="rId'+o+'" Type="http://sc\
hemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="'+i.Target+'"/>':i.type.toLowerCase().includes("audio")?a.includes(' Target="'+i.Target+
'"')?a+='<Relationship Id="rId'+o+'" Type="http://schemas.microsoft.com/office/2007/relationships/media" Target="'+i.Target+'"/>':a+='<Relationship Id="rId'+o+'\
" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/audio" Target="'+i.Target+'"/>':i.type.toLowerCase().includes("video")?a.includes(' \
Target="'+i.Target+'"')?a+='<Relationship Id="rId'+o+'" Type="http://schemas.microsoft.com/office/2007/relationships/media" Target="'+i.Target+'"/>':a+='<Relati\
onship Id="rId'+o+'" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/video" Target="'+i.Target+'"/>':i.type.toLowerCase().includes("on\
line")&&(a.includes(' Target="'+i.Target+'"')?a+='<Relationship Id="rId'+o+'" Type="http://schemas.microsoft.com/office/2007/relationships/image" Target="'+i.Target+
'"/>':a+='<Relationship Id="rId'+o+'" Target="'+i.Target+'" TargetMode="External" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/vide\
o"/>')}),t.forEach((i,o)=>{a+=`<Relationship Id="rId${r+o+1}" Type="${i.type}" Target="${i.target}"/>`}),a+="</Relationships>",a}function Kf(e,t){var r,a;let i="",
o="",l="",A="",c=t?"a:lvl1pPr":"a:pPr",n=T(em),s=`<${c}${e.options.rtlMode?' rtl="1" ':""}`;{if(e.options.align)switch(e.options.align){case"left":s+=' algn="l"';
break;case"right":s+=' algn="r"';break;case"center":s+=' algn="ctr"';break;case"justify":s+=' algn="just"';break;default:s+="";break}if(e.options.lineSpacing?o=
`<a:lnSpc><a:spcPts val="${Math.round(e.options.lineSpacing*100)}"/></a:lnSpc>`:e.options.lineSpacingMultiple&&(o=`<a:lnSpc><a:spcPct val="${Math.round(e.options.
lineSpacingMultiple*1e5)}"/></a:lnSpc>`),e.options.indentLevel&&!isNaN(Number(e.options.indentLevel))&&e.options.indentLevel>0&&(s+=` lvl="${e.options.indentLevel}\
"`),e.options.paraSpaceBefore&&!isNaN(Number(e.options.paraSpaceBefore))&&e.options.paraSpaceBefore>0&&(l+=`<a:spcBef><a:spcPts val="${Math.round(e.options.paraSpaceBefore*
100)}"/></a:spcBef>`),e.options.paraSpaceAfter&&!isNaN(Number(e.options.paraSpaceAfter))&&e.options.paraSpaceAfter>0&&(l+=`<a:spcAft><a:spcPts val="${Math.round(
e.options.paraSpaceAfter*100)}"/></a:spcAft>`),typeof e.options.bullet=="object")if(!((a=(r=e?.options)===null||r===void 0?void 0:r.bullet)===null||a===void 0)&&
a.indent&&(n=T(e.options.bullet.indent)),e.options.bullet.type)e.options.bullet.type.toString().toLowerCase()==="number"&&(s+=` marL="${e.options.indentLevel&&e.
options.indentLevel>0?n+n*e.options.indentLevel:n}" indent="-${n}"`,i=`<a:buSzPct val="100000"/><a:buFont typeface="+mj-lt"/><a:buAutoNum type="${e.options.bullet.
style||"arabicPeriod"}" startAt="${e.options.bullet.numberStartAt||e.options.bullet.startAt||"1"}"/>`);else if(e.options.bullet.characterCode){let f=`&#x${e.options.
bullet.characterCode};`;/^[0-9A-Fa-f]{4}$/.test(e.options.bullet.characterCode)||(console.warn("Warning: `bullet.characterCode should be a 4-digit unicode chara\
tcer (ex: 22AB)`!"),f=Sr.DEFAULT),s+=` marL="${e.options.indentLevel&&e.options.indentLevel>0?n+n*e.options.indentLevel:n}" indent="-${n}"`,i='<a:buSzPct val="1\
00000"/><a:buChar char="'+f+'"/>'}else if(e.options.bullet.code){let f=`&#x${e.options.bullet.code};`;/^[0-9A-Fa-f]{4}$/.test(e.options.bullet.code)||(console.warn(
"Warning: `bullet.code should be a 4-digit hex code (ex: 22AB)`!"),f=Sr.DEFAULT),s+=` marL="${e.options.indentLevel&&e.options.indentLevel>0?n+n*e.options.indentLevel:
n}" indent="-${n}"`,i='<a:buSzPct val="100000"/><a:buChar char="'+f+'"/>'}else s+=` marL="${e.options.indentLevel&&e.options.indentLevel>0?n+n*e.options.indentLevel:
n}" indent="-${n}"`,i=`<a:buSzPct val="100000"/><a:buChar char="${Sr.DEFAULT}"/>`;else e.options.bullet?(s+=` marL="${e.options.indentLevel&&e.options.indentLevel>
0?n+n*e.options.indentLevel:n}" indent="-${n}"`,i=`<a:buSzPct val="100000"/><a:buChar char="${Sr.DEFAULT}"/>`):e.options.bullet||(s+=' indent="0" marL="0"',i="<\
a:buNone/>");e.options.tabStops&&Array.isArray(e.options.tabStops)&&(A=`<a:tabLst>${e.options.tabStops.map(d=>`<a:tab pos="${M(d.position||1)}" algn="${d.alignment||
"l"}"/>`).join("")}</a:tabLst>`),s+=">"+o+l+i+A,t&&(s+=sd(e.options,!0)),s+="</"+c+">"}return s}function sd(e,t){var r;let a="",i=t?"a:defRPr":"a:rPr";if(a+="<"+
i+' lang="'+(e.lang?e.lang:"en-US")+'"'+(e.lang?' altLang="en-US"':""),a+=e.fontSize?` sz="${Math.round(e.fontSize*100)}"`:"",a+=e?.bold?` b="${e.bold?"1":"0"}"`:
"",a+=e?.italic?` i="${e.italic?"1":"0"}"`:"",a+=e?.strike?` strike="${typeof e.strike=="string"?e.strike:"sngStrike"}"`:"",typeof e.underline=="object"&&(!((r=
e.underline)===null||r===void 0)&&r.style)?a+=` u="${e.underline.style}"`:typeof e.underline=="string"?a+=` u="${String(e.underline)}"`:e.hyperlink&&(a+=' u="sn\
g"'),e.baseline?a+=` baseline="${Math.round(e.baseline*50)}"`:e.subscript?a+=' baseline="-40000"':e.superscript&&(a+=' baseline="30000"'),a+=e.charSpacing?` spc\
="${Math.round(e.charSpacing*100)}" kern="0"`:"",a+=' dirty="0">',(e.color||e.fontFace||e.outline||typeof e.underline=="object"&&e.underline.color)&&(e.outline&&
typeof e.outline=="object"&&(a+=`<a:ln w="${T(e.outline.size||.75)}">${Ne(e.outline.color||"FFFFFF")}</a:ln>`),e.color&&(a+=Ne({color:e.color,transparency:e.transparency})),
e.highlight&&(a+=`<a:highlight>${U(e.highlight)}</a:highlight>`),typeof e.underline=="object"&&e.underline.color&&(a+=`<a:uFill>${Ne(e.underline.color)}</a:uFil\
l>`),e.glow&&(a+=`<a:effectLst>${nm(e.glow,rm)}</a:effectLst>`),e.fontFace&&(a+=`<a:latin typeface="${e.fontFace}" pitchFamily="34" charset="0"/><a:ea typeface=\
"${e.fontFace}" pitchFamily="34" charset="-122"/><a:cs typeface="${e.fontFace}" pitchFamily="34" charset="-120"/>`)),e.hyperlink){if(typeof e.hyperlink!="object")
throw new Error("ERROR: text `hyperlink` option should be an object. Ex: `hyperlink:{url:'https://github.com'}` ");if(!e.hyperlink.url&&!e.hyperlink.slide)throw new Error(
"ERROR: 'hyperlink requires either `url` or `slide`'");e.hyperlink.url?a+=`<a:hlinkClick r:id="rId${e.hyperlink._rId}" invalidUrl="" action="" tgtFrame="" toolt\
ip="${e.hyperlink.tooltip?F(e.hyperlink.tooltip):""}" history="1" highlightClick="0" endSnd="0"${e.color?">":"/>"}`:e.hyperlink.slide&&(a+=`<a:hlinkClick r:id="\
rId${e.hyperlink._rId}" action="ppaction://hlinksldjump" tooltip="${e.hyperlink.tooltip?F(e.hyperlink.tooltip):""}"${e.color?">":"/>"}`),e.color&&(a+=" <a:extLs\
t>",a+='  <a:ext uri="{A12FA001-AC4F-418D-AE19-62706E023703}">',a+='   <ahyp:hlinkClr xmlns:ahyp="http://schemas.microsoft.com/office/drawing/2018/hyperlinkcolo\
r" val="tx"/>',a+="  </a:ext>",a+=" </a:extLst>",a+="</a:hlinkClick>")}return a+=`</${i}>`,a}function vm(e){return e.text?`<a:r>${sd(e.options,!1)}<a:t>${F(e.text)}\
</a:t></a:r>`:""}function xm(e){let t="<a:bodyPr";return e&&e._type===R.text&&e.options._bodyProp?(t+=e.options._bodyProp.wrap?' wrap="square"':' wrap="none"',(e.
options._bodyProp.lIns||e.options._bodyProp.lIns===0)&&(t+=` lIns="${e.options._bodyProp.lIns}"`),(e.options._bodyProp.tIns||e.options._bodyProp.tIns===0)&&(t+=
` tIns="${e.options._bodyProp.tIns}"`),(e.options._bodyProp.rIns||e.options._bodyProp.rIns===0)&&(t+=` rIns="${e.options._bodyProp.rIns}"`),(e.options._bodyProp.
bIns||e.options._bodyProp.bIns===0)&&(t+=` bIns="${e.options._bodyProp.bIns}"`),t+=' rtlCol="0"',e.options._bodyProp.anchor&&(t+=' anchor="'+e.options._bodyProp.
anchor+'"'),e.options._bodyProp.vert&&(t+=' vert="'+e.options._bodyProp.vert+'"'),t+=">",e.options.fit&&(e.options.fit==="none"?t+="":e.options.fit==="shrink"?t+=
"<a:normAutofit/>":e.options.fit==="resize"&&(t+="<a:spAutoFit/>")),e.options.shrinkText&&(t+="<a:normAutofit/>"),t+=e.options._bodyProp.autoFit?"<a:spAutoFit/>":
"",t+="</a:bodyPr>"):(t+=' wrap="square" rtlCol="0">',t+="</a:bodyPr>"),e._type===R.tablecell?"<a:bodyPr/>":t}function jf(e){let t=e.options||{},r=[],a=[];if(t&&
e._type!==R.tablecell&&(typeof e.text>"u"||e.text===null))return"";let i=e._type===R.tablecell?"<a:txBody>":"<p:txBody>";i+=xm(e),t.h===0&&t.line&&t.align?i+='<\
a:lstStyle><a:lvl1pPr algn="l"/></a:lstStyle>':e._type==="placeholder"?i+=`<a:lstStyle>${Kf(e,!0)}</a:lstStyle>`:i+="<a:lstStyle/>",typeof e.text=="string"||typeof e.
text=="number"?r.push({text:e.text.toString(),options:t||{}}):e.text&&!Array.isArray(e.text)&&typeof e.text=="object"&&Object.keys(e.text).includes("text")?r.push(
{text:e.text||"",options:e.options||{}}):Array.isArray(e.text)&&(r=e.text.map(A=>({text:A.text,options:A.options}))),r.forEach((A,c)=>{A.text||(A.text=""),A.options=
A.options||t||{},c===0&&A.options&&!A.options.bullet&&t.bullet&&(A.options.bullet=t.bullet),(typeof A.text=="string"||typeof A.text=="number")&&(A.text=A.text.toString().
replace(/\r*\n/g,Ae)),A.text.includes(Ae)&&A.text.match(/\n$/g)===null?A.text.split(Ae).forEach(n=>{A.options.breakLine=!0,a.push({text:n,options:A.options})}):
a.push(A)});let o=[],l=[];return a.forEach((A,c)=>{l.length>0&&(A.options.align||t.align)?A.options.align!==a[c-1].options.align&&(o.push(l),l=[]):l.length>0&&A.
options.bullet&&l.length>0&&(o.push(l),l=[],A.options.breakLine=!1),l.push(A),l.length>0&&A.options.breakLine&&c+1<a.length&&(o.push(l),l=[]),c+1===a.length&&o.
push(l)}),o.forEach(A=>{var c;let n=!1;i+="<a:p>";let s=`<a:pPr ${!((c=A[0].options)===null||c===void 0)&&c.rtlMode?' rtl="1" ':""}`;A.forEach((f,d)=>{f.options.
_lineIdx=d,d>0&&f.options.softBreakBefore&&(i+="<a:br/>"),f.options.align=f.options.align||t.align,f.options.lineSpacing=f.options.lineSpacing||t.lineSpacing,f.
options.lineSpacingMultiple=f.options.lineSpacingMultiple||t.lineSpacingMultiple,f.options.indentLevel=f.options.indentLevel||t.indentLevel,f.options.paraSpaceBefore=
f.options.paraSpaceBefore||t.paraSpaceBefore,f.options.paraSpaceAfter=f.options.paraSpaceAfter||t.paraSpaceAfter,s=Kf(f,!1),i+=s.replace("<a:pPr></a:pPr>",""),Object.
entries(t).filter(([h])=>!(f.options.hyperlink&&h==="color")).forEach(([h,u])=>{h!=="bullet"&&!f.options[h]&&(f.options[h]=u)}),i+=vm(f),(!f.text&&t.fontSize||f.
options.fontSize)&&(n=!0,t.fontSize=t.fontSize||f.options.fontSize)}),e._type===R.tablecell&&(t.fontSize||t.fontFace)?t.fontFace?(i+=`<a:endParaRPr lang="${t.lang||
"en-US"}"`+(t.fontSize?` sz="${Math.round(t.fontSize*100)}"`:"")+' dirty="0">',i+=`<a:latin typeface="${t.fontFace}" charset="0"/>`,i+=`<a:ea typeface="${t.fontFace}\
" charset="0"/>`,i+=`<a:cs typeface="${t.fontFace}" charset="0"/>`,i+="</a:endParaRPr>"):i+=`<a:endParaRPr lang="${t.lang||"en-US"}"`+(t.fontSize?` sz="${Math.round(
t.fontSize*100)}"`:"")+' dirty="0"/>':n?i+=`<a:endParaRPr lang="${t.lang||"en-US"}"`+(t.fontSize?` sz="${Math.round(t.fontSize*100)}"`:"")+' dirty="0"/>':i+=`<a\
:endParaRPr lang="${t.lang||"en-US"}" dirty="0"/>`,i+="</a:p>"}),i.indexOf("<a:p>")===-1&&(i+="<a:p><a:endParaRPr/></a:p>"),i+=e._type===R.tablecell?"</a:txBody\
>":"</p:txBody>",i}function Fi(e){var t,r;if(!e)return"";let a=!((t=e.options)===null||t===void 0)&&t._placeholderIdx?e.options._placeholderIdx:"",i=!((r=e.options)===
null||r===void 0)&&r._placeholderType?e.options._placeholderType:"",o=i&&Ea[i]?Ea[i].toString():"";return`<p:ph
		${a?' idx="'+a.toString()+'"':""}
		${o&&Ea[o]?` type="${o}"`:""}
		${e.text&&e.text.length>0?' hasCustomPrompt="1"':""}
		/>`}function wm(e,t,r){let a='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+Ae;return a+='<Types xmlns="http://schemas.openxmlformats.org/package/2\
006/content-types">',a+='<Default Extension="xml" ContentType="application/xml"/>',a+='<Default Extension="rels" ContentType="application/vnd.openxmlformats-pac\
kage.relationships+xml"/>',a+='<Default Extension="jpeg" ContentType="image/jpeg"/>',a+='<Default Extension="jpg" ContentType="image/jpg"/>',a+='<Default Extens\
ion="svg" ContentType="image/svg+xml"/>',a+='<Default Extension="png" ContentType="image/png"/>',a+='<Default Extension="gif" ContentType="image/gif"/>',a+='<De\
fault Extension="m4v" ContentType="video/mp4"/>',a+='<Default Extension="mp4" ContentType="video/mp4"/>',e.forEach(i=>{(i._relsMedia||[]).forEach(o=>{o.type!=="\
image"&&o.type!=="online"&&o.type!=="chart"&&o.extn!=="m4v"&&!a.includes(o.type)&&(a+='<Default Extension="'+o.extn+'" ContentType="'+o.type+'"/>')})}),a+='<Def\
ault Extension="vml" ContentType="application/vnd.openxmlformats-officedocument.vmlDrawing"/>',a+='<Default Extension="xlsx" ContentType="application/vnd.openxm\
lformats-officedocument.spreadsheetml.sheet"/>',a+='<Override PartName="/ppt/presentation.xml" ContentType="application/vnd.openxmlformats-officedocument.presen\
tationml.presentation.main+xml"/>',a+='<Override PartName="/ppt/notesMasters/notesMaster1.xml" ContentType="application/vnd.openxmlformats-officedocument.presen\
tationml.notesMaster+xml"/>',e.forEach((i,o)=>{a+=`<Override PartName="/ppt/slideMasters/slideMaster${o+1}.xml" ContentType="application/vnd.openxmlformats-offi\
cedocument.presentationml.slideMaster+xml"/>`,a+=`<Override PartName="/ppt/slides/slide${o+1}.xml" ContentType="application/vnd.openxmlformats-officedocument.pr\
esentationml.slide+xml"/>`,i._relsChart.forEach(l=>{a+=`<Override PartName="${l.Target}" ContentType="application/vnd.openxmlformats-officedocument.drawingml.ch\
art+xml"/>`})}),a+='<Override PartName="/ppt/presProps.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.presProps+xml"/>',a+='<Ove\
rride PartName="/ppt/viewProps.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml"/>',a+='<Override PartName="/ppt/the\
me/theme1.xml" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>',a+='<Override PartName="/ppt/tableStyles.xml" ContentType="application/v\
nd.openxmlformats-officedocument.presentationml.tableStyles+xml"/>',t.forEach((i,o)=>{a+=`<Override PartName="/ppt/slideLayouts/slideLayout${o+1}.xml" ContentTy\
pe="application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml"/>`,(i._relsChart||[]).forEach(l=>{a+=' <Override PartName="'+l.Target+'" Conte\
ntType="application/vnd.openxmlformats-officedocument.drawingml.chart+xml"/>'})}),e.forEach((i,o)=>{a+=`<Override PartName="/ppt/notesSlides/notesSlide${o+1}.xm\
l" ContentType="application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml"/>`}),r._relsChart.forEach(i=>{a+=' <Override PartName="'+i.Target+'\
" ContentType="application/vnd.openxmlformats-officedocument.drawingml.chart+xml"/>'}),r._relsMedia.forEach(i=>{i.type!=="image"&&i.type!=="online"&&i.type!=="c\
hart"&&i.extn!=="m4v"&&!a.includes(i.type)&&(a+=' <Default Extension="'+i.extn+'" ContentType="'+i.type+'"/>')}),a+=' <Override PartName="/docProps/core.xml" Co\
ntentType="application/vnd.openxmlformats-package.core-properties+xml"/>',a+=' <Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformat\
s-officedocument.extended-properties+xml"/>',a+="</Types>",a}function ym(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${Ae}<Relationships xml\
ns="http://schemas.openxmlformats.org/package/2006/relationships">
		<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>
		<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>
		<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="ppt/presentation.xml"/>
		</Relationships>`}function bm(e,t){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${Ae}<Properties xmlns="http://schemas.openxmlformats.org/off\
iceDocument/2006/extended-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">
	<TotalTime>0</TotalTime>
	<Words>0</Words>
	<Application>Microsoft Office PowerPoint</Application>
	<PresentationFormat>On-screen Show (16:9)</PresentationFormat>
	<Paragraphs>0</Paragraphs>
	<Slides>${e.length}</Slides>
	<Notes>${e.length}</Notes>
	<HiddenSlides>0</HiddenSlides>
	<MMClips>0</MMClips>
	<ScaleCrop>false</ScaleCrop>
	<HeadingPairs>
		<vt:vector size="6" baseType="variant">
			<vt:variant><vt:lpstr>Fonts Used</vt:lpstr></vt:variant>
			<vt:variant><vt:i4>2</vt:i4></vt:variant>
			<vt:variant><vt:lpstr>Theme</vt:lpstr></vt:variant>
			<vt:variant><vt:i4>1</vt:i4></vt:variant>
			<vt:variant><vt:lpstr>Slide Titles</vt:lpstr></vt:variant>
			<vt:variant><vt:i4>${e.length}</vt:i4></vt:variant>
		</vt:vector>
	</HeadingPairs>
	<TitlesOfParts>
		<vt:vector size="${e.length+1+2}" baseType="lpstr">
			<vt:lpstr>Arial</vt:lpstr>
			<vt:lpstr>Calibri</vt:lpstr>
			<vt:lpstr>Office Theme</vt:lpstr>
			${e.map((r,a)=>`<vt:lpstr>Slide ${a+1}</vt:lpstr>`).join("")}
		</vt:vector>
	</TitlesOfParts>
	<Company>${t}</Company>
	<LinksUpToDate>false</LinksUpToDate>
	<SharedDoc>false</SharedDoc>
	<HyperlinksChanged>false</HyperlinksChanged>
	<AppVersion>16.0000</AppVersion>
	</Properties>`}function Cm(e,t,r,a){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
	<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms\
="http://purl.org/dc/terms/" xmlns:dcmitype="http://purl.org/dc/dcmitype/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
		<dc:title>${F(e)}</dc:title>
		<dc:subject>${F(t)}</dc:subject>
		<dc:creator>${F(r)}</dc:creator>
		<cp:lastModifiedBy>${F(r)}</cp:lastModifiedBy>
		<cp:revision>${a}</cp:revision>
		<dcterms:created xsi:type="dcterms:W3CDTF">${new Date().toISOString().replace(/\.\d\d\dZ/,"Z")}</dcterms:created>
		<dcterms:modified xsi:type="dcterms:W3CDTF">${new Date().toISOString().replace(/\.\d\d\dZ/,"Z")}</dcterms:modified>
	</cp:coreProperties>`}function _m(e){let t=1,r='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+Ae;r+='<Relationships xmlns="http://schemas.openxmlfor\
mats.org/package/2006/relationships">',r+='<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster" Target\
="slideMasters/slideMaster1.xml"/>';for(let a=1;a<=e.length;a++)r+=`<Relationship Id="rId${++t}" Type="http://schemas.openxmlformats.org/officeDocument/2006/rel\
ationships/slide" Target="slides/slide${a}.xml"/>`;return t++,r+=`<Relationship Id="rId${t+0}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relat\
ionships/notesMaster" Target="notesMasters/notesMaster1.xml"/><Relationship Id="rId${t+1}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relations\
hips/presProps" Target="presProps.xml"/><Relationship Id="rId${t+2}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/viewProps" Target\
="viewProps.xml"/><Relationship Id="rId${t+3}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/><Rela\
tionship Id="rId${t+4}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles" Target="tableStyles.xml"/></Relationships>`,r}function Lm(e){
return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${Ae}<p:sld xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schema\
s.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"${e?.hidden?' show="0"':""}>${ss(e)}\
<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>`}function Dm(e){let t="";return e._slideObjects.forEach(r=>{r._type===R.notes&&(t+=r?.text&&r.text[0]?r.
text[0].text:"")}),t.replace(/\r*\n/g,Ae)}function Bm(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${Ae}<p:notesMaster xmlns:a="http://schema\
s.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.o\
rg/presentationml/2006/main"><p:cSld><p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGr\
pSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr><p\
:sp><p:nvSpPr><p:cNvPr id="2" name="Header Placeholder 1"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="hdr" sz="quarter"/></p:nvPr></p:nvSp\
Pr><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="2971800" cy="458788"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr ver\
t="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/><a:lstStyle><a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:e\
ndParaRPr lang="en-US"/></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="3" name="Date Placeholder 2"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr>\
<p:ph type="dt" idx="1"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="3884613" y="0"/><a:ext cx="2971800" cy="458788"/></a:xfrm><a:prstGeom prst="rect"><a:avLs\
t/></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/><a:lstStyle><a:lvl1pPr algn="r"><a:defR\
Pr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:fld id="{5282F153-3F37-0F45-9E97-73ACFA13230C}" type="datetimeFigureOut"><a:rPr lang="en-US"/><a:t>7/23/19</a:t><\
/a:fld><a:endParaRPr lang="en-US"/></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="4" name="Slide Image Placeholder 3"/><p:cNvSpPr><a:spLocks noGrp="1" noR\
ot="1" noChangeAspect="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldImg" idx="2"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="685800" y="1143000"/><a:ext cx="548640\
0" cy="3086100"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/><a:ln w="12700"><a:solidFill><a:prstClr val="black"/></a:solidFill></a:ln></\
p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0" anchor="ctr"/><a:lstStyle/><a:p><a:endParaRPr lang="en-US"\
/></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="5" name="Notes Placeholder 4"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="body" sz=\
"quarter" idx="3"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="685800" y="4400550"/><a:ext cx="5486400" cy="3600450"/></a:xfrm><a:prstGeom prst="rect"><a:avLs\
t/></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/><a:lstStyle/><a:p><a:pPr lvl="0"/><a:r>\
<a:rPr lang="en-US"/><a:t>Click to edit Master text styles</a:t></a:r></a:p><a:p><a:pPr lvl="1"/><a:r><a:rPr lang="en-US"/><a:t>Second level</a:t></a:r></a:p><a\
:p><a:pPr lvl="2"/><a:r><a:rPr lang="en-US"/><a:t>Third level</a:t></a:r></a:p><a:p><a:pPr lvl="3"/><a:r><a:rPr lang="en-US"/><a:t>Fourth level</a:t></a:r></a:p\
><a:p><a:pPr lvl="4"/><a:r><a:rPr lang="en-US"/><a:t>Fifth level</a:t></a:r></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="6" name="Footer Placeholder 5"/\
><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="ftr" sz="quarter" idx="4"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="0" y="8685213"/><a:ex\
t cx="2971800" cy="458787"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="914\
40" bIns="45720" rtlCol="0" anchor="b"/><a:lstStyle><a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:endParaRPr lang="en-US"/></a:p></p\
:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="7" name="Slide Number Placeholder 6"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldNum" sz="q\
uarter" idx="5"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="3884613" y="8685213"/><a:ext cx="2971800" cy="458787"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/\
></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0" anchor="b"/><a:lstStyle><a:lvl1pPr algn="r\
"><a:defRPr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:fld id="{CE5E9CC1-C706-0F49-92D6-E571CC5EEA8F}" type="slidenum"><a:rPr lang="en-US"/><a:t>\u2039#\u203A</a:t></a:f\
ld><a:endParaRPr lang="en-US"/></a:p></p:txBody></p:sp></p:spTree><p:extLst><p:ext uri="{BB962C8B-B14F-4D97-AF65-F5344CB8AC3E}"><p14:creationId xmlns:p14="http:\
//schemas.microsoft.com/office/powerpoint/2010/main" val="1024086991"/></p:ext></p:extLst></p:cSld><p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="ac\
cent1" accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/><p:notesStyle><a:lvl1pPr mar\
L="0" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:so\
lidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr><a:lvl2pPr marL="457200" algn="l" defTabSz="914400"\
 rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-l\
t"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl2pPr><a:lvl3pPr marL="914400" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk=\
"0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:\
cs typeface="+mn-cs"/></a:defRPr></a:lvl3pPr><a:lvl4pPr marL="1371600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr \
sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRP\
r></a:lvl4pPr><a:lvl5pPr marL="1828800" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidF\
ill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl5pPr><a:lvl6pPr marL="\
2286000" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a\
:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl6pPr><a:lvl7pPr marL="2743200" algn="l" defTabSz="914\
400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+\
mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl7pPr><a:lvl8pPr marL="3200400" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinL\
nBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"\
/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl8pPr><a:lvl9pPr marL="3657600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:de\
fRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:\
defRPr></a:lvl9pPr></p:notesStyle></p:notesMaster>`}function Em(e){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${Ae}<p:notes xmlns:a="http://s\
chemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlform\
ats.org/presentationml/2006/main"><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x="0" \
y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr><p:sp><p:nvSpPr><p:cNvPr id="2" name="Slide Image Placeholder 1"\
/><p:cNvSpPr><a:spLocks noGrp="1" noRot="1" noChangeAspect="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldImg"/></p:nvPr></p:nvSpPr><p:spPr/></p:sp><p:sp><p:nvSpPr><p:\
cNvPr id="3" name="Notes Placeholder 2"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody>\
<a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" dirty="0"/><a:t>${F(Dm(e))}</a:t></a:r><a:endParaRPr lang="en-US" dirty="0"/></a:p></p:txBody></p:sp><p:sp\
><p:nvSpPr><p:cNvPr id="4" name="Slide Number Placeholder 3"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldNum" sz="quarter" idx="10"/></\
p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:fld id="${rd}" type="slidenum"><a:rPr lang="en-US"/><a:t>${e._slideNum}</a:t></a:fld><a:end\
ParaRPr lang="en-US"/></a:p></p:txBody></p:sp></p:spTree><p:extLst><p:ext uri="{BB962C8B-B14F-4D97-AF65-F5344CB8AC3E}"><p14:creationId xmlns:p14="http://schemas\
.microsoft.com/office/powerpoint/2010/main" val="1024086991"/></p:ext></p:extLst></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:notes>`}function Nm(e){
return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
		<p:sldLayout xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xml\
ns:p="http://schemas.openxmlformats.org/presentationml/2006/main" preserve="1">
		${ss(e)}
		<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>`}function Sm(e,t){let r=t.map((i,o)=>`<p:sldLayoutId id="${jg+o}" r:id="rId${e._rels.length+o+1}\
"/>`),a='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+Ae;return a+='<p:sldMaster xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xml\
ns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main">',a+=ss(e),a+='<\
p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hli\
nk="hlink" folHlink="folHlink"/>',a+="<p:sldLayoutIdLst>"+r.join("")+"</p:sldLayoutIdLst>",a+='<p:hf sldNum="0" hdr="0" ftr="0" dt="0"/>',a+='<p:txStyles> <p:ti\
tleStyle>  <a:lvl1pPr algn="ctr" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="0"/></a:spcBef><a:buNone/><a:def\
RPr sz="4400" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mj-lt"/><a:ea typeface="+mj-ea"/><a:cs typeface="+mj-cs"/></a:d\
efRPr></a:lvl1pPr> </p:titleStyle> <p:bodyStyle>  <a:lvl1pPr marL="342900" indent="-342900" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangin\
gPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="3200" kern="12\
00"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr>  <a\
:lvl2pPr marL="742950" indent="-285750" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcB\
ef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2013"/><a:defRPr sz="2800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFi\
ll><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl2pPr>  <a:lvl3pPr marL="1143000" indent="-228600" algn="l" de\
fTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" char\
set="0"/><a:buChar char="\u2022"/><a:defRPr sz="2400" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-\
ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl3pPr>  <a:lvl4pPr marL="1600200" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" \
hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2013"/><a:defRPr sz="2000" ke\
rn="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl4pP\
r>  <a:lvl5pPr marL="2057400" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/><\
/a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\xBB"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:\
solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl5pPr>  <a:lvl6pPr marL="2514600" indent="-228600" algn\
="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="3\
4" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typefac\
e="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl6pPr>  <a:lvl7pPr marL="2971800" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnB\
rk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2\
000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a\
:lvl7pPr>  <a:lvl8pPr marL="3429000" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20\
000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1\
"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl8pPr>  <a:lvl9pPr marL="3886200" indent="-22860\
0" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFa\
mily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea \
typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl9pPr> </p:bodyStyle> <p:otherStyle>  <a:defPPr><a:defRPr lang="en-US"/></a:defPPr>  <a:lvl1pPr mar\
L="0" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:so\
lidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr>  <a:lvl2pPr marL="457200" algn="l" defTabSz="91440\
0" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn\
-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl2pPr>  <a:lvl3pPr marL="914400" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLn\
Brk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/\
><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl3pPr>  <a:lvl4pPr marL="1371600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:d\
efRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a\
:defRPr></a:lvl4pPr>  <a:lvl5pPr marL="1828800" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><\
a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl5pPr>  <a:lvl6\
pPr marL="2286000" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val=\
"tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl6pPr>  <a:lvl7pPr marL="2743200" algn="l" d\
efTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin\
 typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl7pPr>  <a:lvl8pPr marL="3200400" algn="l" defTabSz="914400" rtl="0" eaLn\
Brk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typ\
eface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl8pPr>  <a:lvl9pPr marL="3657600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangin\
gPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typefac\
e="+mn-cs"/></a:defRPr></a:lvl9pPr> </p:otherStyle></p:txStyles>',a+="</p:sldMaster>",a}function Tm(e,t){return ls(t[e-1],[{target:"../slideMasters/slideMaster1\
.xml",type:"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster"}])}function Fm(e,t,r){return ls(e[r-1],[{target:`../slideLayouts/sl\
ideLayout${Mm(e,t,r)}.xml`,type:"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout"},{target:`../notesSlides/notesSlide${r}.xml`,type:"\
http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide"}])}function Rm(e){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\

		<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
			<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesMaster" Target="../notesMasters/notesMaster1.xml"/>
			<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide" Target="../slides/slide${e}.xml"/>
		</Relationships>`}function km(e,t){let r=t.map((a,i)=>({target:`../slideLayouts/slideLayout${i+1}.xml`,type:"http://schemas.openxmlformats.org/officeDocument/\
2006/relationships/slideLayout"}));return r.push({target:"../theme/theme1.xml",type:"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme"}),
ls(e,r)}function Pm(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${Ae}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/re\
lationships">
		<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="../theme/theme1.xml"/>
		</Relationships>`}function Mm(e,t,r){for(let a=0;a<t.length;a++)if(t[a]._name===e[r-1]._slideLayout._name)return a+1;return 1}function Im(e){var t,r,a,i;let o=!((t=
e.theme)===null||t===void 0)&&t.headFontFace?`<a:latin typeface="${(r=e.theme)===null||r===void 0?void 0:r.headFontFace}"/>`:'<a:latin typeface="Calibri Light" \
panose="020F0302020204030204"/>',l=!((a=e.theme)===null||a===void 0)&&a.bodyFontFace?`<a:latin typeface="${(i=e.theme)===null||i===void 0?void 0:i.bodyFontFace}\
"/>`:'<a:latin typeface="Calibri" panose="020F0502020204030204"/>';return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme xmlns:a="http://schema\
s.openxmlformats.org/drawingml/2006/main" name="Office Theme"><a:themeElements><a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></\
a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgb\
Clr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"\
/></a:accent4><a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:fol\
Hlink><a:srgbClr val="954F72"/></a:folHlink></a:clrScheme><a:fontScheme name="Office"><a:majorFont>${o}<a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpa\
n" typeface="\u6E38\u30B4\u30B7\u30C3\u30AF Light"/><a:font script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="\u7B49\u7EBF Light"/><a:font script="Hant" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font scr\
ipt="Arab" typeface="Times New Roman"/><a:font script="Hebr" typeface="Times New Roman"/><a:font script="Thai" typeface="Angsana New"/><a:font script="Ethi" typ\
eface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="MoolBoran"/><a:font script="Knd\
a" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" typeface="Plantagenet Cherokee"/><\
a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typeface="MV Boli"/><a:font scrip\
t="Deva" typeface="Mangal"/><a:font script="Telu" typeface="Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc" typeface="Estrangelo Edessa"\
/><a:font script="Orya" typeface="Kalinga"/><a:font script="Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/><a:font script="Sinh" typeface\
="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian Baiti"/><a:font script="Viet" typeface="Times New Roman"/><a:font script="Uigh" typeface="Microsoft U\
ighur"/><a:font script="Geor" typeface="Sylfaen"/><a:font script="Armn" typeface="Arial"/><a:font script="Bugi" typeface="Leelawadee UI"/><a:font script="Bopo" \
typeface="Microsoft JhengHei"/><a:font script="Java" typeface="Javanese Text"/><a:font script="Lisu" typeface="Segoe UI"/><a:font script="Mymr" typeface="Myanma\
r Text"/><a:font script="Nkoo" typeface="Ebrima"/><a:font script="Olck" typeface="Nirmala UI"/><a:font script="Osma" typeface="Ebrima"/><a:font script="Phag" ty\
peface="Phagspa"/><a:font script="Syrn" typeface="Estrangelo Edessa"/><a:font script="Syrj" typeface="Estrangelo Edessa"/><a:font script="Syre" typeface="Estran\
gelo Edessa"/><a:font script="Sora" typeface="Nirmala UI"/><a:font script="Tale" typeface="Microsoft Tai Le"/><a:font script="Talu" typeface="Microsoft New Tai \
Lue"/><a:font script="Tfng" typeface="Ebrima"/></a:majorFont><a:minorFont>${l}<a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="\u6E38\u30B4\u30B7\u30C3\u30AF"/><a:f\
ont script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="\u7B49\u7EBF"/><a:font script="Hant" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font script="Arab" typeface="Arial"/><a:font \
script="Hebr" typeface="Arial"/><a:font script="Thai" typeface="Cordia New"/><a:font script="Ethi" typeface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a\
:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="DaunPenh"/><a:font script="Knda" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"\
/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" typeface="Plantagenet Cherokee"/><a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font\
 script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typeface="MV Boli"/><a:font script="Deva" typeface="Mangal"/><a:font script="Telu" typeface=\
"Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc" typeface="Estrangelo Edessa"/><a:font script="Orya" typeface="Kalinga"/><a:font script=\
"Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/><a:font script="Sinh" typeface="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian \
Baiti"/><a:font script="Viet" typeface="Arial"/><a:font script="Uigh" typeface="Microsoft Uighur"/><a:font script="Geor" typeface="Sylfaen"/><a:font script="Arm\
n" typeface="Arial"/><a:font script="Bugi" typeface="Leelawadee UI"/><a:font script="Bopo" typeface="Microsoft JhengHei"/><a:font script="Java" typeface="Javane\
se Text"/><a:font script="Lisu" typeface="Segoe UI"/><a:font script="Mymr" typeface="Myanmar Text"/><a:font script="Nkoo" typeface="Ebrima"/><a:font script="Olc\
k" typeface="Nirmala UI"/><a:font script="Osma" typeface="Ebrima"/><a:font script="Phag" typeface="Phagspa"/><a:font script="Syrn" typeface="Estrangelo Edessa"/\
><a:font script="Syrj" typeface="Estrangelo Edessa"/><a:font script="Syre" typeface="Estrangelo Edessa"/><a:font script="Sora" typeface="Nirmala UI"/><a:font sc\
ript="Tale" typeface="Microsoft Tai Le"/><a:font script="Talu" typeface="Microsoft New Tai Lue"/><a:font script="Tfng" typeface="Ebrima"/></a:minorFont></a:font\
Scheme><a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:sc\
hemeClr val="phClr"><a:lumMod val="110000"/><a:satMod val="105000"/><a:tint val="67000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:lumM\
od val="105000"/><a:satMod val="103000"/><a:tint val="73000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="105000"/><a:satMod\
 val="109000"/><a:tint val="81000"/></a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos\
="0"><a:schemeClr val="phClr"><a:satMod val="103000"/><a:lumMod val="102000"/><a:tint val="94000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phCl\
r"><a:satMod val="110000"/><a:lumMod val="100000"/><a:shade val="100000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="99000"\
/><a:satMod val="120000"/><a:shade val="78000"/></a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill></a:fillStyleLst><a:lnStyleLst><a:l\
n w="6350" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w=\
"12700" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w="19\
050" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln></a:lnStyleLst\
><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst><a:outerShdw blurRad="5\
7150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0"><a:srgbClr val="000000"><a:alpha val="63000"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectSty\
le></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"><a:tint val="95000"/><a:satMo\
d val="170000"/></a:schemeClr></a:solidFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:tint val="93000"/><a:satMod val="150\
000"/><a:shade val="98000"/><a:lumMod val="102000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:tint val="98000"/><a:satMod val="130000"/\
><a:shade val="90000"/><a:lumMod val="103000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:shade val="63000"/><a:satMod val="120000"/></\
a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements><a:objectDefaults/><a:extraClrSche\
meLst/><a:extLst><a:ext uri="{05A4C25C-085E-4340-85A3-A5531E510DB2}"><thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" name\
="Office Theme" id="{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}" vid="{4A3C46E8-61CC-4603-A589-7422A47A8E4A}"/></a:ext></a:extLst></a:theme>`}function zm(e){let t=`<\
?xml version="1.0" encoding="UTF-8" standalone="yes"?>${Ae}<p:presentation xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schem\
as.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" ${e.rtlMode?'rtl="1"':""} saveSubs\
etFonts="1" autoCompressPictures="0">`;t+='<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>',t+="<p:sldIdLst>",e.slides.forEach(
r=>t+=`<p:sldId id="${r._slideId}" r:id="rId${r._rId}"/>`),t+="</p:sldIdLst>",t+=`<p:notesMasterIdLst><p:notesMasterId r:id="rId${e.slides.length+2}"/></p:notes\
MasterIdLst>`,t+=`<p:sldSz cx="${e.presLayout.width}" cy="${e.presLayout.height}"/>`,t+=`<p:notesSz cx="${e.presLayout.height}" cy="${e.presLayout.width}"/>`,t+=
"<p:defaultTextStyle>";for(let r=1;r<10;r++)t+=`<a:lvl${r}pPr marL="${(r-1)*457200}" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct=\
"1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-\
cs"/></a:defRPr></a:lvl${r}pPr>`;return t+="</p:defaultTextStyle>",e.sections&&e.sections.length>0&&(t+='<p:extLst><p:ext uri="{521415D9-36F7-43E2-AB2F-B90AF26B\
5E84}">',t+='<p14:sectionLst xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main">',e.sections.forEach(r=>{t+=`<p14:section name="${F(r.title)}"\
 id="{${ki("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")}}"><p14:sldIdLst>`,r._slides.forEach(a=>t+=`<p14:sldId id="${a._slideId}"/>`),t+="</p14:sldIdLst></p14:sectio\
n>"}),t+="</p14:sectionLst></p:ext>",t+='<p:ext uri="{EFAFB233-063F-42B5-8137-9DF3F51BA10A}"><p15:sldGuideLst xmlns:p15="http://schemas.microsoft.com/office/pow\
erpoint/2012/main"/></p:ext>',t+="</p:extLst>"),t+="</p:presentation>",t}function Um(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${Ae}<p:pre\
sentationPr xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:\
p="http://schemas.openxmlformats.org/presentationml/2006/main"/>`}function Om(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${Ae}<a:tblStyleLs\
t xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" def="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"/>`}function Xm(){return`<?xml version="1.0" encod\
ing="UTF-8" standalone="yes"?>${Ae}<p:viewPr xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDo\
cument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"><p:normalViewPr horzBarState="maximized"><p:restoredLeft sz="156\
11"/><p:restoredTop sz="94610"/></p:normalViewPr><p:slideViewPr><p:cSldViewPr snapToGrid="0" snapToObjects="1"><p:cViewPr varScale="1"><p:scale><a:sx n="136" d=\
"100"/><a:sy n="136" d="100"/></p:scale><p:origin x="216" y="312"/></p:cViewPr><p:guideLst/></p:cSldViewPr></p:slideViewPr><p:notesTextViewPr><p:cViewPr><p:scal\
e><a:sx n="1" d="1"/><a:sy n="1" d="1"/></p:scale><p:origin x="0" y="0"/></p:cViewPr></p:notesTextViewPr><p:gridSpacing cx="76200" cy="76200"/></p:viewPr>`}var Wm="\
4.0.1",zi=class{set layout(t){let r=this.LAYOUTS[t];if(r)this._layout=t,this._presLayout=r;else throw new Error("UNKNOWN-LAYOUT")}get layout(){return this._layout}get version(){
return this._version}set author(t){this._author=t}get author(){return this._author}set company(t){this._company=t}get company(){return this._company}set revision(t){
this._revision=t}get revision(){return this._revision}set subject(t){this._subject=t}get subject(){return this._subject}set theme(t){this._theme=t}get theme(){return this.
_theme}set title(t){this._title=t}get title(){return this._title}set rtlMode(t){this._rtlMode=t}get rtlMode(){return this._rtlMode}get masterSlide(){return this.
_masterSlide}get slides(){return this._slides}get sections(){return this._sections}get slideLayouts(){return this._slideLayouts}get AlignH(){return this._alignH}get AlignV(){
return this._alignV}get ChartType(){return this._chartType}get OutputType(){return this._outputType}get presLayout(){return this._presLayout}get SchemeColor(){return this.
_schemeColor}get ShapeType(){return this._shapeType}get charts(){return this._charts}get colors(){return this._colors}get shapes(){return this._shapes}constructor(){
this._version=Wm,this._alignH=es,this._alignV=ts,this._chartType=jo,this._outputType=Ko,this._schemeColor=Be,this._shapeType=$o,this._charts=b,this._colors=Mi,this.
_shapes=Lt,this.addNewSlide=o=>{let l=this.sections.length>0&&this.sections[this.sections.length-1]._slides.filter(A=>A._slideNum===this.slides[this.slides.length-
1]._slideNum).length>0;return o.sectionTitle=l?this.sections[this.sections.length-1].title:null,this.addSlide(o)},this.getSlide=o=>this.slides.filter(l=>l._slideNum===
o)[0],this.setSlideNumber=o=>{this.masterSlide._slideNumberProps=o,this.slideLayouts.filter(l=>l._name===Zo)[0]._slideNumberProps=o},this.createChartMediaRels=(o,l,A)=>{
o._relsChart.forEach(c=>A.push(um(c,l))),o._relsMedia.forEach(c=>{if(c.type!=="online"&&c.type!=="hyperlink"){let n=c.data&&typeof c.data=="string"?c.data:"";!n.
includes(",")&&!n.includes(";")?n="image/png;base64,"+n:n.includes(",")?n.includes(";")||(n="image/png;"+n):n="image/png;base64,"+n,l.file(c.Target.replace("..",
"ppt"),n.split(",").pop(),{base64:!0})}})},this.writeFileToBrowser=(o,l)=>Ee(this,void 0,void 0,function*(){let A=document.createElement("a");if(A.setAttribute(
"style","display:none;"),A.dataset.interception="off",document.body.appendChild(A),window.URL.createObjectURL){let c=window.URL.createObjectURL(new Blob([l],{type:"\
application/vnd.openxmlformats-officedocument.presentationml.presentation"}));return A.href=c,A.download=o,A.click(),setTimeout(()=>{window.URL.revokeObjectURL(
c),document.body.removeChild(A)},100),yield Promise.resolve(o)}}),this.exportPresentation=o=>Ee(this,void 0,void 0,function*(){let l=[],A=[],c=new is.default;return this.
slides.forEach(n=>{A=A.concat(Yo(n))}),this.slideLayouts.forEach(n=>{A=A.concat(Yo(n))}),A=A.concat(Yo(this.masterSlide)),yield Promise.all(A).then(()=>Ee(this,
void 0,void 0,function*(){return this.slides.forEach(n=>{n._slideLayout&&hm(n)}),c.folder("_rels"),c.folder("docProps"),c.folder("ppt").folder("_rels"),c.folder(
"ppt/charts").folder("_rels"),c.folder("ppt/embeddings"),c.folder("ppt/media"),c.folder("ppt/slideLayouts").folder("_rels"),c.folder("ppt/slideMasters").folder(
"_rels"),c.folder("ppt/slides").folder("_rels"),c.folder("ppt/theme"),c.folder("ppt/notesMasters").folder("_rels"),c.folder("ppt/notesSlides").folder("_rels"),c.
file("[Content_Types].xml",wm(this.slides,this.slideLayouts,this.masterSlide)),c.file("_rels/.rels",ym()),c.file("docProps/app.xml",bm(this.slides,this.company)),
c.file("docProps/core.xml",Cm(this.title,this.subject,this.author,this.revision)),c.file("ppt/_rels/presentation.xml.rels",_m(this.slides)),c.file("ppt/theme/th\
eme1.xml",Im(this)),c.file("ppt/presentation.xml",zm(this)),c.file("ppt/presProps.xml",Um()),c.file("ppt/tableStyles.xml",Om()),c.file("ppt/viewProps.xml",Xm()),
this.slideLayouts.forEach((n,s)=>{c.file(`ppt/slideLayouts/slideLayout${s+1}.xml`,Nm(n)),c.file(`ppt/slideLayouts/_rels/slideLayout${s+1}.xml.rels`,Tm(s+1,this.
slideLayouts))}),this.slides.forEach((n,s)=>{c.file(`ppt/slides/slide${s+1}.xml`,Lm(n)),c.file(`ppt/slides/_rels/slide${s+1}.xml.rels`,Fm(this.slides,this.slideLayouts,
s+1)),c.file(`ppt/notesSlides/notesSlide${s+1}.xml`,Em(n)),c.file(`ppt/notesSlides/_rels/notesSlide${s+1}.xml.rels`,Rm(s+1))}),c.file("ppt/slideMasters/slideMas\
ter1.xml",Sm(this.masterSlide,this.slideLayouts)),c.file("ppt/slideMasters/_rels/slideMaster1.xml.rels",km(this.masterSlide,this.slideLayouts)),c.file("ppt/note\
sMasters/notesMaster1.xml",Bm()),c.file("ppt/notesMasters/_rels/notesMaster1.xml.rels",Pm()),this.slideLayouts.forEach(n=>{this.createChartMediaRels(n,c,l)}),this.
slides.forEach(n=>{this.createChartMediaRels(n,c,l)}),this.createChartMediaRels(this.masterSlide,c,l),yield Promise.all(l).then(()=>Ee(this,void 0,void 0,function*(){
return o.outputType==="STREAM"?yield c.generateAsync({type:"nodebuffer",compression:o.compression?"DEFLATE":"STORE"}):o.outputType?yield c.generateAsync({type:o.
outputType}):yield c.generateAsync({type:"blob",compression:o.compression?"DEFLATE":"STORE"})}))}))});let t={name:"screen4x3",width:9144e3,height:6858e3},r={name:"\
screen16x9",width:9144e3,height:5143500},a={name:"screen16x10",width:9144e3,height:5715e3},i={name:"custom",width:12192e3,height:6858e3};this.LAYOUTS={LAYOUT_4x3:t,
LAYOUT_16x9:r,LAYOUT_16x10:a,LAYOUT_WIDE:i},this._author="PptxGenJS",this._company="PptxGenJS",this._revision="1",this._subject="PptxGenJS Presentation",this._title=
"PptxGenJS Presentation",this._presLayout={name:this.LAYOUTS[Br].name,_sizeW:this.LAYOUTS[Br].width,_sizeH:this.LAYOUTS[Br].height,width:this.LAYOUTS[Br].width,
height:this.LAYOUTS[Br].height},this._rtlMode=!1,this._slideLayouts=[{_margin:Na,_name:Zo,_presLayout:this._presLayout,_rels:[],_relsChart:[],_relsMedia:[],_slide:null,
_slideNum:1e3,_slideNumberProps:null,_slideObjects:[]}],this._slides=[],this._sections=[],this._masterSlide={addChart:null,addImage:null,addMedia:null,addNotes:null,
addShape:null,addTable:null,addText:null,_name:null,_presLayout:this._presLayout,_rId:null,_rels:[],_relsChart:[],_relsMedia:[],_slideId:null,_slideLayout:null,
_slideNum:null,_slideNumberProps:null,_slideObjects:[]}}stream(t){return Ee(this,void 0,void 0,function*(){return yield this.exportPresentation({compression:t?.
compression,outputType:"STREAM"})})}write(t){return Ee(this,void 0,void 0,function*(){let r=typeof t=="object"&&t?.outputType?t.outputType:t||null,a=typeof t=="\
object"&&t?.compression?t.compression:!1;return yield this.exportPresentation({compression:a,outputType:r})})}writeFile(t){return Ee(this,void 0,void 0,function*(){
var r,a;let i=typeof process<"u"&&!!(!((r=process.versions)===null||r===void 0)&&r.node)&&((a=process.release)===null||a===void 0?void 0:a.name)==="node";typeof t==
"string"&&(console.warn("[WARNING] writeFile(string) is deprecated - pass { fileName } instead."),t={fileName:t});let{fileName:o="Presentation.pptx",compression:l=!1}=t,
A=o.toLowerCase().endsWith(".pptx")?o:`${o}.pptx`,c=i?"nodebuffer":null,n=yield this.exportPresentation({compression:l,outputType:c});if(i){let{promises:s}=yield import("node:fs"),
{writeFile:f}=s;return yield f(A,n),A}return yield this.writeFileToBrowser(A,n),A})}addSection(t){t?t.title||console.warn("addSection requires a title"):console.
warn("addSection requires an argument");let r={_type:"user",_slides:[],title:t.title};t.order?this.sections.splice(t.order,0,r):this._sections.push(r)}addSlide(t){
let r=typeof t=="string"?t:t?.masterName?t.masterName:"",a={_name:this.LAYOUTS[Br].name,_presLayout:this.presLayout,_rels:[],_relsChart:[],_relsMedia:[],_slideNum:this.
slides.length+1};if(r){let o=this.slideLayouts.filter(l=>l._name===r)[0];o&&(a=o)}let i=new as({addSlide:this.addNewSlide,getSlide:this.getSlide,presLayout:this.
presLayout,setSlideNum:this.setSlideNumber,slideId:this.slides.length+256,slideRId:this.slides.length+2,slideNumber:this.slides.length+1,slideLayout:a});if(this.
_slides.push(i),t?.sectionTitle){let o=this.sections.filter(l=>l.title===t.sectionTitle)[0];o?o._slides.push(i):console.warn(`addSlide: unable to find section w\
ith title: "${t.sectionTitle}"`)}else if(this.sections&&this.sections.length>0&&!t?.sectionTitle){let o=this._sections[this.sections.length-1];o._type==="defaul\
t"?o._slides.push(i):this._sections.push({title:`Default-${this.sections.filter(l=>l._type==="default").length+1}`,_type:"default",_slides:[i]})}return i}defineLayout(t){
t?t.name?t.width?t.height?typeof t.height!="number"?console.warn("defineLayout `height` should be a number (inches)"):typeof t.width!="number"&&console.warn("de\
fineLayout `width` should be a number (inches)"):console.warn("defineLayout requires `height`"):console.warn("defineLayout requires `width`"):console.warn("defi\
neLayout requires `name`"):console.warn("defineLayout requires `{name, width, height}`"),this.LAYOUTS[t.name]={name:t.name,_sizeW:Math.round(Number(t.width)*k),
_sizeH:Math.round(Number(t.height)*k),width:Math.round(Number(t.width)*k),height:Math.round(Number(t.height)*k)}}defineSlideMaster(t){let r=JSON.parse(JSON.stringify(
t));if(!r.title)throw new Error("defineSlideMaster() object argument requires a `title` value. (https://gitbrent.github.io/PptxGenJS/docs/masters.html)");let a={
_margin:r.margin||Na,_name:r.title,_presLayout:this.presLayout,_rels:[],_relsChart:[],_relsMedia:[],_slide:null,_slideNum:1e3+this.slideLayouts.length+1,_slideNumberProps:r.
slideNumber||null,_slideObjects:[],background:r.background||null,bkgd:r.bkgd||null};Am(r,a),this.slideLayouts.push(a),(r.background||r.bkgd)&&od(r.background,a),
a._slideNumberProps&&!this.masterSlide._slideNumberProps&&(this.masterSlide._slideNumberProps=a._slideNumberProps)}tableToSlides(t,r={}){sm(this,t,r,r?.masterSlideName?
this.slideLayouts.filter(a=>a._name===r.masterSlideName)[0]:null)}};var sh=Ji(Wo(),1);var qm=/[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g,ld=new Set([11,12]),Gm=e=>`U+${e.toString(16).toUpperCase().padStart(4,"0")}`;function Qm(e){let t=new Map;
return{text:e.replace(qm,a=>{let i=a.charCodeAt(0);return t.set(i,(t.get(i)??0)+1),ld.has(i)?" ":""}),counts:t}}function Vm(e){return[...e].sort((t,r)=>t[0]-r[0]).
map(([t,r])=>`${Gm(t)} x${r} (${ld.has(t)?"now a blank":"dropped"})`).join(", ")}function Hm(e,t,r){let{text:a,counts:i}=Qm(r);return i.size&&console.warn(`warn\
ing: ${e}: ${t}: took out characters that XML does not allow: ${Vm(i)}`),a}function Ad(e,t){let r=e.prototype.file;e.prototype.file=function(a,i,o){let l=[...arguments];
return typeof a=="string"&&typeof i=="string"&&/\.(xml|rels)$/i.test(a)&&!(o&&(o.base64||o.binary))&&(l[1]=Hm(t,(this.root??"")+a,i)),r.apply(this,l)}}var oh={};mh(oh,{MAX_ENTRIES:()=>rh,MAX_PACKAGE_BYTES:()=>Fs,MAX_PART_BYTES:()=>za,MAX_RELATIONSHIPS:()=>Rs,MAX_XML_BYTES:()=>Ts,NotAZip:()=>Or,Report:()=>Pa,UnreadablePackage:()=>Bt,
checkPackage:()=>Cx,localName:()=>ah,openPackage:()=>ih,relsOf:()=>Lx,resolveTarget:()=>Dx,runValidator:()=>th,scanXml:()=>_x,sourceOf:()=>nh});var qd=Ji(Ud(),1),Gv=257,Ur=5e4,Yt=1e7,Qv="Excessive depth in document: 256 use XML_PARSE_HUGE option",Od=1e5,We=class extends Error{},Jt=class extends Error{},
Vv=/[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/,Gd=/[^\x00-\x7f]/,Xd=Object.freeze(Object.create(null)),Hv=e=>`U+${e.toString(16).toUpperCase().padStart(
4,"0")}`,Yv=e=>e===9||e===10||e===13||e>=32&&e<=55295||e>=57344&&e<=65533||e>=65536&&e<=1114111,Qd=e=>Buffer.byteLength(e,"utf8"),Zt=(e,t)=>e.length>t||e.length*
3>t&&Qd(e)>t,Zv=2,Jv=12,Wd=13,Kv=14,jv=[17,18,19],$v=[20,21,22],ex=[25,26],tx=[40,42],Bs=class{constructor(){this.state="prefix",this.prefix="",this.name="",this.
quote="",this.value="",this.label=void 0}get done(){return this.state==="done"}feed(t){for(let r=0;r<t.length&&this.state!=="done";r++)this.step(t[r]);return this.
state==="done"}finish(t=this.label??null){this.label=t,this.state="done"}step(t){let r=t===" "||t==="	"||t==="\r"||t===`
`;switch(this.state){case"prefix":this.prefix.length<5?(this.prefix+=t,"<?xml".startsWith(this.prefix)||this.finish(null)):r?this.state="between":this.finish(null);
return;case"between":if(r)return;t==="?"?this.state="ending":/[A-Za-z]/.test(t)?(this.name=t,this.state="name"):this.finish();return;case"ending":this.finish();
return;case"name":if(/[A-Za-z]/.test(t)){this.name.length<16&&(this.name+=t);return}this.state="eq";case"eq":if(r)return;t==="="?this.state="quote":this.finish();
return;case"quote":if(r)return;t==='"'||t==="'"?(this.quote=t,this.value="",this.state="value"):this.finish();return;case"value":t===this.quote?(this.name==="en\
coding"&&(this.label=this.value),this.state="between"):this.name==="encoding"&&this.value.length<=64&&(this.value+=t);return}}},rx={"utf-8":"UTF-8","utf-16le":"\
UTF-16LE","utf-16be":"UTF-16BE"};function ax(e,t){let r=e.toLowerCase(),a=r==="us-ascii"||r==="ascii";return t==="utf-8"?r==="utf-8"||r==="utf8"||a?null:/^utf-?16/.
test(r)?"but its bytes are UTF-8":"but a package part must be UTF-8 or UTF-16":r==="utf-8"||r==="utf8"||r==="utf-16"||r==="utf16"||r===t||r===t.replace("-","")?
null:/^utf-?16/.test(r)||a?`but its bytes are ${rx[t]}`:"but a package part must be UTF-8 or UTF-16"}var Vi=class{constructor(){this.head=Buffer.alloc(0),this.decoder=
null,this.encoding=null,this.declaration=new Bs,this.ascii=!1,this.first=!0}push(t){if(!this.decoder){if(this.head=Buffer.concat([this.head,t]),this.head.length<
4)return"";t=this.start()}return this.decode(t,!0)}end(){let t="";return this.decoder||(t=this.decode(this.start(),!0)),t+=this.decode(new Uint8Array(0),!1),this.
declaration.done||(this.declaration.finish(),this.check(this.declaration.label)),t}start(){let t=this.head;if(t[0]===255&&t[1]===254?this.encoding="utf-16le":t[0]===
254&&t[1]===255?this.encoding="utf-16be":this.encoding="utf-8",this.encoding==="utf-8"&&t.length>=2&&(t[0]===60&&t[1]===0||t[0]===0&&t[1]===60))throw new We("li\
ne 1: the text is UTF-16 without a byte order mark, which a UTF-16 part must start with");let r=this.encoding!=="utf-8"?2:t[0]===239&&t[1]===187&&t[2]===191?3:0;
return this.decoder=new TextDecoder(this.encoding,{fatal:!0,ignoreBOM:!0}),t.subarray(r)}decode(t,r){let a;try{a=this.decoder.decode(t,{stream:r})}catch{throw new We(
`the text is not ${this.encoding==="utf-8"?"UTF-8":"UTF-16"}`)}if(!this.declaration.done&&this.declaration.feed(a)&&this.check(this.declaration.label),this.ascii&&
Gd.test(a))throw new We(`line 1: the declaration names the encoding ${this.declaration.label}, but holds other characters`);return a}check(t){if(!t)return;let r=ax(
t,this.encoding);if(r)throw new We(`line 1: the declaration names the encoding ${t}, ${r}`);this.ascii=/^(us-)?ascii$/i.test(t)}};var ka=class{constructor({onStart:t=()=>{},onEnd:r=()=>{},onText:a=null}={},{source:i=null}={}){this.decoder=null,this.started=!1,this.closing=!1,this.openCounts=
[],this.openAt=[],this.openAttributes=0,this.run={start:0,chars:0,bytes:0,nonAscii:!1};let o=new qd.SaxesParser({xmlns:!0,position:!0,defaultXMLVersion:"1.0",forceXMLVersion:!0});
this.parser=o;let l=f=>this.stop(f),A=()=>{this.run.start=o.position},c=null;o.on("doctype",()=>l("document type declarations are not allowed in a package part"));
let n=f=>{let d=f.indexOf(":");return o.resolve(d>0?f.slice(0,d):"")||void 0};o.on("opentagstart",f=>{this.openCounts.length>=Gv&&l(Qv),Zt(f.name,Ur)&&l("Name t\
oo long"),i!==null&&(c={start:i.lastIndexOf("<",o.position-1)})}),o.on("opentag",f=>{let d=Xd,h=0;for(let g in f.attributes){let x=f.attributes[g].value;Zt(g,Ur)&&
l("Name too long"),Zt(x,Yt)&&l("AttValue length too long"),h++===0&&(d=Object.create(null)),d[g]=x}h&&(this.holdAttributes(h),f.attributes=Xd);let u=null;i!==null&&
(u=c,u.innerStart=u.innerEnd=u.end=o.position,this.openAt.push(u)),t(f.name,d,this.openCounts.length,n,u),this.openCounts.push(h),this.run.start=o.position}),o.
on("closetag",f=>{this.openAttributes-=this.openCounts.pop();let d=null;i!==null&&(d=this.openAt.pop(),d.end=o.position,f.isSelfClosing||(d.innerEnd=i.lastIndexOf(
"<",o.position-1))),r(f.name,d),this.run.start=o.position}),o.on("text",f=>{this.textPiece(f,a),this.endRun()}),o.on("cdata",f=>{Zt(f,Yt)&&l("CData section too \
big found"),a?.(f),A()}),o.on("comment",f=>{Zt(f,Yt)&&l("Comment too big found"),A()}),o.on("processinginstruction",({target:f,body:d})=>{Zt(f,Ur)&&l("Name too \
long"),Zt(d,Yt)&&l(`PI ${f} too big found`),A()}),o.on("xmldecl",A),o.on("error",f=>this.parserError(f)),this.entity=null;let s=o.parseEntity.bind(o);o.parseEntity=
f=>{this.entity=f;let d=s(f);return this.entity=null,d},this.onText=a}stop(t){throw new We(`line ${this.parser.line}: ${t}`)}holdAttributes(t){if(this.openAttributes+
t>Od)throw new Jt(`line ${this.parser.line}: more than ${Od} attributes and namespace declarations on the elements open at one point`);this.openAttributes+=t}textPiece(t,r){
let a=this.run;a.chars+=t.length,!a.nonAscii&&Gd.test(t)&&(a.nonAscii=!0),a.bytes+=a.nonAscii?Qd(t):t.length,a.nonAscii&&a.bytes>Yt&&this.stop("xmlSAX2Character\
s: huge text node"),r?.(t)}endRun(){let t=this.run,r=this.closing?this.parser.position:this.parser.position-1;(t.nonAscii||r-t.start!==t.chars)&&t.bytes>Yt&&this.
stop("xmlSAX2Characters: huge text node"),t.start=this.parser.position,t.chars=t.bytes=0,t.nonAscii=!1}parserError(t){let r=this.parser,a=t.message.replace(/^\d+:\d+: /,
""),i=/^unbound namespace prefix: "(.*)"\.$/.exec(a)?.[1],o=r.tag;if(i!==void 0&&o){let A=[...Object.keys(o.attributes),...(r.attribList??[]).map(n=>n.name)],c=o.
prefix===i?null:A.find(n=>n.startsWith(`${i}:`));this.stop(`the prefix ${i} of ${c?`${c} on <${o.name}>`:`<${o.name}>`} is not declared`)}let l=this.entity;if(l!==
null){let A=/^#(x[0-9a-fA-F]+|[0-9]+)$/.exec(l);A&&!Yv(A[1][0]==="x"?parseInt(A[1].slice(1),16):parseInt(A[1],10))&&this.stop(`&${l}; refers to a character that\
 XML does not allow`),/[\s<>&"']/.test(l)&&this.stop("a '&' that starts no entity")}r.entity&&this.stop("a '&' that starts no entity"),this.stop(a.replace(/\.$/,
""))}writeBytes(t){this.decoder??=new Vi,this.writeText(this.decoder.push(t))}endBytes(){this.decoder??=new Vi,this.writeText(this.decoder.end()),this.close()}writeText(t){
if(!t)return;if(!this.started&&(this.started=!0,t.charCodeAt(0)===65279))throw new We("line 1: text data outside of root node");let r=Vv.exec(t);r&&(this.parser.
write(t.slice(0,r.index)),this.stop(`a character that XML does not allow (${Hv(r[0].charCodeAt(0))})`)),this.parser.write(t),this.checkOpenConstruct()}close(){this.
closing=!0,this.parser.close()}checkOpenConstruct(){let t=this.parser,r=t.state;if(r>=Zv&&r<=Jv&&this.stop("document type declarations are not allowed in a pack\
age part"),(r===Wd||r===Kv&&t.entityReturnState===Wd)&&t.text.length>65536){let i=t.text;t.text="",this.textPiece(i,this.onText)}t.text.length>Yt&&(jv.includes(
r)&&this.stop("Comment too big found"),$v.includes(r)&&this.stop("CData section too big found"),ex.includes(r)&&this.stop(`PI ${t.piTarget} too big found`),tx.includes(
r)&&this.stop("AttValue length too long")),(t.name.length>Ur||t.piTarget.length>Ur)&&this.stop("Name too long"),t.entity.length>Ur&&this.stop(/^[^\s<&;]*$/.test(
t.entity)?"Name too long":"a '&' that starts no entity");let a=t.attribList?.length??0;a&&(this.holdAttributes(a),this.openAttributes-=a)}};function Vd(e,t={}){
let r=new ka(t,{source:e});r.writeText(e),r.close()}import{closeSync as Hd,fstatSync as ix,openSync as nx,readSync as ox}from"node:fs";import*as Xr from"node:zlib";var Yd=1024,Es=1024*1024,Or=class extends Error{},
X=class extends Error{},sx=(()=>{let e=new Int32Array(256);for(let t=0;t<256;t++){let r=t;for(let a=0;a<8;a++)r=r&1?3988292384^r>>>1:r>>>1;e[t]=r}return e})(),lx=Xr.crc32??
((e,t=0)=>{let r=~t;for(let a=0;a<e.length;a++)r=sx[(r^e[a])&255]^r>>>8;return~r>>>0}),Ax="\xC7\xFC\xE9\xE2\xE4\xE0\xE5\xE7\xEA\xEB\xE8\xEF\xEE\xEC\xC4\xC5\xC9\xE6\xC6\xF4\xF6\xF2\xFB\xF9\xFF\xD6\xDC\xA2\xA3\xA5\u20A7\u0192\xE1\xED\xF3\xFA\xF1\xD1\xAA\xBA\xBF\u2310\xAC\xBD\xBC\xA1\xAB\xBB\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255D\u255C\u255B\u2510\u2514\u2534\u252C\u251C\u2500\
\u253C\u255E\u255F\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u2567\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256B\u256A\u2518\u250C\u2588\u2584\u258C\u2590\u2580\u03B1\xDF\u0393\u03C0\u03A3\u03C3\xB5\u03C4\u03A6\u0398\u03A9\u03B4\u221E\u03C6\u03B5\u2229\u2261\xB1\u2265\u2264\u2320\u2321\xF7\u2248\xB0\u2219\xB7\u221A\u207F\xB2\u25A0\xA0";
function Jd(e,t){if(t&2048)try{return new TextDecoder("utf-8",{fatal:!0}).decode(e)}catch{throw new X("an entry name marked UTF-8 is not UTF-8")}let r="";for(let a of e)
r+=a<128?String.fromCharCode(a):Ax[a-128];return r}function Kd(e,{maxEntries:t}){let r=nx(e,"r");try{let a=ix(r).size,i=(A,c)=>{let n=Buffer.alloc(c);if((A<0||A+
c>a?-1:ox(r,n,0,c,A))!==c)throw new X("the ZIP directory points past the end of the file");return n},{entries:o,zip64:l}=hx(i,a,t);return{entries:o,zip64:l,read:(A,c)=>gx(
i,a,A,c),close:()=>Hd(r)}}catch(a){throw Hd(r),a}}var Zd=101010256,cx=101075792,fx=117853008,dx=33639248,Ns=67324752;function hx(e,t,r){let a=Math.min(t,65557),
i=a>=22?e(t-a,a):Buffer.alloc(0),o=-1;if(i.length>=22&&i.readUInt32LE(i.length-22)===Zd&&i.readUInt16LE(i.length-2)===0)o=i.length-22;else for(let p=i.length-22;p>=
0;p--)if(i.readUInt32LE(p)===Zd){o=p;break}if(o<0){let p=t>=4?e(0,4):Buffer.alloc(0);throw p.length===4&&p.readUInt32LE(0)===Ns?new X("the ZIP package is cut sh\
ort: it has no end record"):new Or("no end of central directory")}let l=t-i.length+o;if(o+22+i.readUInt16LE(o+20)>i.length)throw new X("the ZIP end record's com\
ment runs past the end of the file");let A=i.readUInt32LE(o+12),c=i.readUInt32LE(o+16),n=l,s=!1;if(l>=20&&e(l-20,4).readUInt32LE(0)===fx){let p=e(l-20-56,56);if(p.
readUInt32LE(0)!==cx)throw new X("the ZIP64 end record is damaged");A=Number(p.readBigUInt64LE(40)),c=Number(p.readBigUInt64LE(48)),n=l-20-56,s=!0}let f=n-A-c;if(f<
0||!Number.isSafeInteger(f))throw new X("the ZIP directory points past the end of the file");if(f>0&&t>=4&&e(0,4).readUInt32LE(0)===Ns)throw new X("the ZIP pack\
age is cut short: the only end record left is that of a package stored inside it");let d=[],h=c+f,u=h+A;for(;h<u;){if(d.length>=r)throw new X(`the ZIP package h\
as more than ${r} entries`);if(h+46>u)throw new X("the ZIP central directory is damaged");let p=e(h,46);if(p.readUInt32LE(0)!==dx)throw new X("the ZIP central d\
irectory is damaged");let m=p.readUInt16LE(28),v=p.readUInt16LE(30),y=p.readUInt16LE(32);if(m>Yd)throw new X(`an entry name is longer than ${Yd} bytes`);let w=p.
readUInt16LE(8),N=e(h+46,m+v),C={name:Jd(N.subarray(0,m),w),flags:w,method:p.readUInt16LE(10),crc:p.readUInt32LE(16),compressedSize:p.readUInt32LE(20),size:p.readUInt32LE(
24),localOffset:p.readUInt32LE(42),zip64:!1,shift:f};if(C.name.includes("\0"))throw new X(`the entry name ${JSON.stringify(C.name)} holds a NUL byte, where read\
ers cut it short`);let S=N.subarray(m);ux(C,S),(C.size===4294967295||C.compressedSize===4294967295||C.localOffset===4294967295)&&px(C,S),C.folder=C.name.endsWith(
"/"),s||=C.zip64,d.push(C),h+=46+m+v+y}if(h!==u)throw new X("the ZIP central directory is damaged");let g=d.map((p,m)=>[p.localOffset,m]).sort((p,m)=>m[0]-p[0]||
p[1]-m[1]),x=c+f;for(let[p,m]of g)d[m].end=x,x=p+f;return{entries:d,zip64:s}}function ux(e,t){for(let r=0;r+4<=t.length;){let a=t.readUInt16LE(r),i=t.readUInt16LE(
r+2);if(r+4+i>t.length){let o=a.toString(16).padStart(4,"0");throw new X(`${e.name}: its extra field ${o} claims ${i} bytes, more than its extra field block hol\
ds`)}r+=4+i}}function px(e,t){for(let r=0;r+4<=t.length;){let a=t.readUInt16LE(r),i=t.readUInt16LE(r+2);if(a===1){let o=r+4,l=()=>{if(o+8>r+4+i)throw new X(`${e.
name}: its ZIP64 extra field is damaged`);let A=Number(t.readBigUInt64LE(o));return o+=8,A};e.size===4294967295&&(e.size=l()),e.compressedSize===4294967295&&(e.
compressedSize=l()),e.localOffset===4294967295&&(e.localOffset=l()),e.zip64=!0;return}r+=4+i}throw new X(`${e.name}: its ZIP64 extra field is missing`)}async function jd(e,t,r,a=null){
let i=null,o=l=>{if(!(!r||i))try{l()}catch(A){i=A}};return await e.read(t,l=>{a?.(l),o(()=>r.write(l))}),o(()=>r.end()),i}async function gx(e,t,r,a){let i=r.name;
if(r.flags&1)throw new X(`${i} is encrypted`);if(r.flags&96)throw new X(`${i} uses a ZIP feature that is not supported (flags ${r.flags})`);if(r.method!==0&&r.method!==
8)throw new X(`${i}: compression method ${r.method} is not supported`);let o=r.localOffset+r.shift,l=e(o,30);if(l.readUInt32LE(0)!==Ns)throw new X(`${i}: its lo\
cal header is damaged`);let A=Jd(e(o+30,l.readUInt16LE(26)),l.readUInt16LE(6));if(A!==i)throw new X(`${i}: its local header names it ${JSON.stringify(A)}`);let c=o+
30+l.readUInt16LE(26)+l.readUInt16LE(28);if(c+r.compressedSize>t)throw new X(`${i}: its data runs past the end of the file`);if(c+r.compressedSize>r.end)throw new X(
`${i}: its data overlaps the next entry or the ZIP directory (entries that overlap, as in a zip bomb)`);if(r.method===0&&r.compressedSize!==r.size)throw new X(`${i}\
 is stored uncompressed, yet its ZIP directory gives it ${r.compressedSize} bytes of data and a size of ${r.size} bytes`);let n=0,s=0,f=d=>{if(n+d.length>r.size)
throw new X(`${i} expands past the ${r.size} bytes its ZIP directory gives`);n+=d.length,s=lx(d,s),a(d)};if(r.method===0)for(let d=0;d<r.size;d+=Es)f(e(c+d,Math.
min(Es,r.size-d)));else await mx(e,c,r.compressedSize,i,f);if(s>>>0!==r.crc)throw new X(`${i} fails its CRC-32 check: the data is damaged`)}function mx(e,t,r,a,i){
return new Promise((o,l)=>{let A=Xr.createInflateRaw({chunkSize:65536,finishFlush:Xr.constants.Z_SYNC_FLUSH}),c=!1,n=!1,s=h=>{c||(c=!0,A.destroy(),l(h))};A.on("\
data",h=>{if(!c)try{i(h)}catch(u){s(u)}}),A.on("error",h=>s(new X(`${a}: damaged compressed data (${h.message})`))),A.on("end",()=>{n=!0,c||o()});let f=0,d=()=>{
try{for(;!c&&!n&&f<r;){let h=e(t+f,Math.min(Es,r-f));if(f+=h.length,!A.write(h))return A.once("drain",d)}!c&&!n&&A.end()}catch(h){s(h)}};d()})}import{statSync as vx}from"node:fs";var $d=1e3,Pa=class{constructor(){this.errors=[],this.warnings=[],this.errorCount=0,this.warningCount=0}error(t){this.errorCount++<
$d&&this.errors.push(t)}warning(t){this.warningCount++<$d&&this.warnings.push(t)}toJSON(){let t={errors:this.errors,warnings:this.warnings};return this.errorCount>
this.errors.length&&(t.errors_not_shown=this.errorCount-this.errors.length),this.warningCount>this.warnings.length&&(t.warnings_not_shown=this.warningCount-this.
warnings.length),t}lines(){let t=[...this.errors.map(r=>`error: ${r}`)];return this.errorCount>this.errors.length&&t.push(`(${this.errorCount-this.errors.length}\
 more errors not shown)`),t.push(...this.warnings.map(r=>`warning: ${r}`)),this.warningCount>this.warnings.length&&t.push(`(${this.warningCount-this.warnings.length}\
 more warnings not shown)`),t}},xx=e=>!e.split("/").some(t=>t===""||t==="."||t==="..")&&!e.includes("\\");function eh(e,t){let r=new Map,a=[],i=new Set;for(let o of e){
if(r.has(o.name)){i.has(o.name)||t.error(`${o.name} is in the ZIP package twice; readers may take either copy`),i.add(o.name),a.push(o);continue}r.set(o.name,o),
!o.folder&&!xx(o.name)&&t.error(`the entry name ${JSON.stringify(o.name)} is not a part name (it has an empty, "." or ".." segment, or a backslash)`)}return{byName:r,
copies:a}}var Ma=class extends Error{constructor(t,{whole:r=!1}={}){super(t),this.whole=r}};async function th(e,{usage:t,maxBytes:r,validate:a,summary:i}){let o=e.
find(d=>!d.startsWith("--")),l=e.includes("--json");if(!o)return console.error(`usage: ${t}`),2;let A=(d,h=!1)=>(console.error(h?d:`cannot read ${o}: ${d}`),l&&
console.log(JSON.stringify({file:o,ok:!1,unreadable:d},null,2)),2),c;try{let d=vx(o);if(!d.isFile())return A("not a regular file");if(d.size>r)return A(`larger \
than ${r/1024/1024} MB`);c=await a(o)}catch(d){return d instanceof Ma?A(d.message,d.whole):A(d?.code==="ENOENT"?"no such file":`${d?.message??d}`)}let{report:n,
stats:s}=c,f=n.errorCount===0;if(l)console.log(JSON.stringify({file:o,ok:f,...n.toJSON(),stats:s},null,2));else{for(let d of n.lines())console.log(d);console.log(
f?`OK: ${o}: ${i(s,n)}`:`FAILED: ${o}: ${n.errorCount} error(s), ${n.warningCount} warning(s)`)}return f?0:1}var Kt=1024*1024,za=200*Kt,Ts=400*Kt,Fs=1024*Kt,rh=5e4,Rs=1e6,Bt=Ma,dt="[Content_Types].xml",Hi="http://schemas.openxmlformats.org/package/2006/content-types",Ss="\
http://schemas.openxmlformats.org/package/2006/relationships",wx=/\.(xml|rels)$/i,yx=/^(application|text)\/([\w.+-]+\+)?xml$/i,bx=/^(application|text)\/xml$/i,ah=e=>e.
slice(e.indexOf(":")+1),Ia=(e,t,r,a)=>ah(e)===a&&t(e)===r;async function ih(e,t){let r;try{r=Kd(e,{maxEntries:rh})}catch(i){throw i instanceof X?new Bt(i.message):
i}let a=new ks(r,t);try{await a.readContentTypes()}catch(i){throw r.close(),i}return a}var ks=class{constructor(t,r){this.zip=t,this.report=r,this.read=new Set,this.relationships=0,this.defaults=new Map,this.overrides=new Map,this.overrideNames=[],
{byName:this.entries,copies:this.copies}=eh(t.entries,r),this.names=[...this.entries.keys()].filter(i=>!this.entries.get(i).folder),this.has=new Set(this.names);
let a=0;for(let i of t.entries)if(a+=i.size,a>Fs)throw new Bt(`the parts expand to more than ${Fs/Kt} MB together`)}close(){this.zip.close()}contentTypeOf(t){let r=this.
overrides.get(t.toLowerCase());return r!==void 0?r:this.defaults.get((/\.([^./]*)$/.exec(t)?.[1]??"").toLowerCase())}isXml(t){return t!==dt&&(wx.test(t)||yx.test(
this.contentTypeOf(t)??""))}isParsedXml(t){if(!this.isXml(t))return!1;let r=this.entries.get(t);return!(r&&r.size===0&&!t.endsWith(".rels")&&bx.test(this.contentTypeOf(
t)??""))}async readContentTypes(){let{report:t}=this;if(!this.has.has(dt))t.error(`${dt} is missing`);else{if(this.entries.get(dt).size>za)throw new Bt(`${dt} e\
xpands to more than ${za/Kt} MB`);let a=null;await this.readXml(dt,(i,o,l,A)=>{l===0&&(a=Ia(i,A,Hi,"Types")||i),!(l!==1||a!==!0)&&(Ia(i,A,Hi,"Default")&&o.Extension!==
void 0?this.defaults.set(o.Extension.toLowerCase(),o.ContentType):Ia(i,A,Hi,"Override")&&o.PartName!==void 0&&(o.PartName.startsWith("/")?(this.overrides.set(o.
PartName.slice(1).toLowerCase(),o.ContentType),this.overrideNames.push(o.PartName.slice(1))):t.error(`${dt}: the override part name ${o.PartName} does not start\
 with "/"`)))}),a!==null&&a!==!0&&t.error(`${dt}: the root element <${a}> is not <Types> of the namespace ${Hi}`)}for(let a of this.names)a!==dt&&this.contentTypeOf(
a)===void 0&&t.error(`${a}: no content type declared for this part`);let r=0;for(let a of this.names.filter(i=>this.isXml(i))){let i=this.entries.get(a).size;if(i>
za)throw new Bt(`${a} expands to more than ${za/Kt} MB`);if(r+=i,r>Ts)throw new Bt(`the XML parts expand to more than ${Ts/Kt} MB together`)}}async readXml(t,r=()=>{},a=()=>{},i=null){
let o=await this.readEntry(t,new ka({onStart:r,onEnd:a,onText:i}));return o&&this.report.error(`${t}: not well-formed XML, ${o}`),!o}async readRelationships(t){
let r=[],a=null;return await this.readXml(t,(o,l,A,c)=>{if(A===0&&(a=Ia(o,c,Ss,"Relationships")||o),!(A!==1||a!==!0||!Ia(o,c,Ss,"Relationship"))){if(++this.relationships>
Rs)throw new Jt(`the package holds more than ${Rs} relationships`);r.push({id:l.Id,type:l.Type,target:l.Target,external:l.TargetMode==="External"})}})?a!==!0?(this.
report.error(`${t}: the root element <${a}> is not <Relationships> of the namespace ${Ss}`),null):r:null}async readRest(){for(let[t,r]of this.entries)this.read.
has(t)||(!r.folder&&this.isParsedXml(t)?await this.readXml(t):await this.readEntry(t,null));for(let t of this.copies)await this.readEntry(t.name,null,t)}async readEntry(t,r,a=this.
entries.get(t)){this.read.add(t);let i;try{i=await jd(this.zip,a,r&&{write:o=>r.writeBytes(o),end:()=>r.endBytes()})}catch(o){throw o instanceof X?new Bt(o.message):
o}if(i instanceof Jt)throw new Bt(`${t}: ${i.message}`);if(i&&!(i instanceof We))throw i;return i?.message??null}};async function Cx(e,t,r){let a=new Pa,i;try{i=
await ih(e,a)}catch(o){if(!(o instanceof Or))throw o;return a.error(`not a ZIP package (${o.message})`),{report:a,stats:t}}try{await r(i,a,t)}finally{i.close()}
return{report:a,stats:t}}function _x(e,t=()=>{},r=()=>{},a=null){try{return Vd(e,{onStart:t,onEnd:i=>r(i),onText:a}),null}catch(i){if(i instanceof We||i instanceof
Jt)return i.message;throw i}}var nh=e=>e.replace(/(^|\/)_rels\/([^/]*)\.rels$/,"$1$2"),Lx=e=>e.replace(/([^/]*)$/,"_rels/$1.rels");function Dx(e,t){let r=t.startsWith(
"/")?t.slice(1):nh(e).replace(/[^/]*$/,"")+t;try{r=decodeURIComponent(r)}catch{}let a=[];for(let i of r.split("/"))i===".."?a.pop():i!=="."&&i!==""&&a.push(i);return a.
join("/")}Ad(sh.default,"pptx engine");var Bx=/^https?:\/\//i;function Ex(e){let t=new Set;for(let r of[...e.slides,...e.slideLayouts,e.masterSlide])for(let a of r?._relsMedia??
[])a.type!=="online"&&!a.data&&typeof a.path=="string"&&Bx.test(a.path)&&t.add(a.path);if(t.size)throw new Error(`remote image URLs are not fetched: ${[...t].join(
", ")}; download the file first and pass its local path as "path", or its bytes as "data" ("image/png;base64,...")`)}var Nx=e=>e.replace(/&/g,"&amp;").replace(/</g,
"&lt;").replace(/>/g,"&gt;").replace(/"/g,"&quot;").replace(/'/g,"&apos;"),Sx=/FontFace$/i;function Tx(e){let t=[],r=(o,l)=>{let A=o[l];typeof A=="string"&&(t.push(
[o,l,A]),o[l]=Nx(A))};r(e,"_company"),r(e,"_revision");let a=new Set,i=[e._theme,e.masterSlide,...e.slides,...e.slideLayouts];for(;i.length;){let o=i.pop();if(!(!o||
typeof o!="object"||a.has(o)||ArrayBuffer.isView(o))){a.add(o);for(let l of Object.keys(o))l==="_presLayout"||l==="_setSlideNum"||(Sx.test(l)?r(o,l):o[l]&&typeof o[l]==
"object"&&i.push(o[l]))}}return()=>{for(let[o,l,A]of t.reverse())o[l]=A}}var Ps=class extends zi{constructor(...t){super(...t);let r=this.exportPresentation;this.
exportPresentation=async a=>{Ex(this);let i=Tx(this);try{return await r(a)}finally{i()}}}};var cy=Ps;var export_JSZip=sh.default;export{export_JSZip as JSZip,oh as PackageReader,Ps as PptxGenJS,cy as default};
